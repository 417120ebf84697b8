#pragma once

#include <memory>
#include <string>

#include "app/Options.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ObjectPath.h"
#include "engine/testing/TempFolder.h"
#include "engine/ui/UiRect.h"

namespace parkbench {

using namespace engine;

// A scene of the game loaded headless, past its first seconds (starts, lockers settling). The
// draw list is built every frame, as for a painter; nothing is painted.
struct LoadedScene {
    harness::TempFolder data;
    std::unique_ptr<park::app::Session> session;
    ScriptedInput* input = nullptr;

    explicit LoadedScene(const std::string& name = "Main Scene") {
        log::setConsoleQuiet(true);
        auto options =
            park::app::Options::quietHeadless(PARKPLAY_SOURCE_CONTENT, data.path().string());
        session = std::make_unique<park::app::Session>(options);
        auto source = std::make_unique<ScriptedInput>();
        input = source.get();
        session->world().module<Input>().setSource(std::move(source));
        session->world().module<DrawList>();
        if (session->start(name))
            for (int i = 0; i < 180; ++i)
                session->frame();
    }

    vec2 screenOf(const char* path) {
        SceneObject* o = paths::resolve(path, session->world()).object;
        if (!o) return vec2(960, 540);
        if (auto* rect = o->getComponent<ui::UiRect>()) return rect->screenRect().center();
        return Camera::main()->worldToScreen(o->transform().position());
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            session->frame();
    }

    // A finger down at one point and up at another, in about half a second.
    void drag(vec2 from, vec2 to) {
        input->fingerDown(0, from);
        frames(2);
        for (int k = 1; k <= 30; ++k) {
            input->fingerMove(0, from + (to - from) * (float(k) / 30.0f));
            frames(1);
        }
        input->fingerUp(0, to);
        frames(1);
    }

    // A tap on an object, and a frame after it.
    void tap(const char* path) {
        const vec2 at = screenOf(path);
        input->fingerDown(0, at);
        frames(1);
        input->fingerUp(0, at);
        frames(1);
    }
};

} // namespace parkbench
