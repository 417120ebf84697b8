#pragma once

// One headless run of the whole game driven by a scripted finger: the session with a data
// folder of its own, taps and drags in screen pixels, and what the checks read back.

#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "app/Session.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "engine/testing/TempFolder.h"
#include "engine/ui/UiRect.h"

namespace soak {

// How many actions a soak of `actions` plays in this build. Under the address sanitizer (a
// debug build besides) a frame of the park costs some thirty times more, so there the soaks
// play half as long.
inline constexpr int length(int actions) {
#if defined(__SANITIZE_ADDRESS__)
    return actions / 2;
#else
    return actions;
#endif
}

class GameRun {
public:
    explicit GameRun(unsigned seed) {
        auto options =
            park::app::Options::quietHeadless(PARKPLAY_SOURCE_CONTENT, data_.path().string());
        options.seed = seed;
        session_ = std::make_unique<park::app::Session>(options);
        auto source = std::make_unique<engine::ScriptedInput>();
        input_ = source.get();
        session_->world().module<engine::Input>().setSource(std::move(source));
    }

    bool open(const std::string& scene, int settleFrames) {
        if (!session_->ready() || !session_->start(scene)) return false;
        frames(settleFrames);
        return true;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            session_->frame();
    }
    void tap(engine::vec2 at) {
        input_->fingerDown(0, at);
        frames(1);
        input_->fingerUp(0, at);
        frames(1);
    }
    void drag(engine::vec2 from, engine::vec2 to, int steps) {
        input_->fingerDown(0, from);
        frames(2);
        for (int k = 1; k <= steps; ++k) {
            input_->fingerMove(0, glm::mix(from, to, float(k) / float(steps)));
            frames(1);
        }
        input_->fingerUp(0, to);
        frames(1);
    }

    engine::World& world() { return session_->world(); }
    std::string scene() const { return engine::SceneManager::get().activeSceneName(); }
    engine::SceneObject* find(const std::string& path) const {
        return engine::paths::resolve(path, session_->world()).object;
    }
    bool shown(const std::string& path) const {
        const engine::SceneObject* o = find(path);
        return o && o->activeInHierarchy();
    }
    // The centre of a shown UI object, in screen pixels.
    std::optional<engine::vec2> button(const std::string& path) const {
        const engine::SceneObject* o = find(path);
        const auto* rect =
            o && o->activeInHierarchy() ? o->getComponent<engine::ui::UiRect>() : nullptr;
        if (!rect) return std::nullopt;
        return rect->screenRect().center();
    }
    // Where an object shows on the screen: a UI object's centre, a world object's position.
    engine::vec2 screenOf(const std::string& path) const {
        engine::SceneObject* o = find(path);
        if (!o) return {960, 540};
        if (auto* rect = o->getComponent<engine::ui::UiRect>()) return rect->screenRect().center();
        return engine::Camera::main()->worldToScreen(o->transform().position());
    }
    // Where a finger goes for a world object: the middle of its collider, else its position.
    engine::vec2 grip(const engine::SceneObject& o) const {
        const engine::Camera* camera = engine::Camera::main();
        if (const auto* c = o.getComponent<engine::Collider>())
            return camera->worldToScreen(engine::vec3(c->bounds().center(), 0.0f));
        return camera->worldToScreen(o.transform().position());
    }
    int coins() {
        return session_->world().module<engine::Storage>().preferences().getInt("Coins");
    }

private:
    engine::harness::TempFolder data_;
    std::unique_ptr<park::app::Session> session_;
    engine::ScriptedInput* input_ = nullptr;
};

} // namespace soak
