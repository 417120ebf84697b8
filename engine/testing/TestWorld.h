#pragma once

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/testing/TempFolder.h"

namespace engine::harness {

// A headless world for tests: class-wide state reset, a fixed frame time, captured log lines,
// and a data folder of its own (empty, removed afterwards) so that no test touches the real one.
class TestWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    TestWorld();
    ~TestWorld();

    World& world() { return *world_; }
    World* operator->() { return world_.get(); }
    log::Capture& logs() { return logs_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_.path(); }

    void frame() { world_->step(dt_); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // Steps whole frames until `seconds` of real time have passed.
    void seconds(double seconds);
    void setFrameTime(float dt) { dt_ = dt; }

    SceneObject& object(std::string name, Transform* parent = nullptr) {
        return world_->createObject(std::move(name), parent);
    }

private:
    log::Capture logs_;
    TempFolder dataFolder_;
    std::unique_ptr<World> world_;
    float dt_ = kFrame;
};

} // namespace engine::harness
