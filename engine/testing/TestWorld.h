#pragma once

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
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

    // Touches and keys reach the world's Input module at the start of the next frame, as from
    // a device. The first use gives the Input module a scripted source.
    ScriptedInput& input();
    void touchDown(int finger, vec2 pixel) { input().fingerDown(finger, pixel); }
    void touchMove(int finger, vec2 pixel) { input().fingerMove(finger, pixel); }
    void touchUp(int finger) { input().fingerUp(finger); }
    void touchUp(int finger, vec2 pixel) { input().fingerUp(finger, pixel); }
    void touchCancel(int finger) { input().fingerCancel(finger); }
    // Down in the next frame, up in the one after.
    void backKey() {
        input().backDown();
        input().backUp();
    }

private:
    log::Capture logs_;
    TempFolder dataFolder_;
    std::unique_ptr<World> world_;
    float dt_ = kFrame;
    ScriptedInput* input_ = nullptr;
};

} // namespace engine::harness
