#include <memory>

#include <benchmark/benchmark.h>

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
#include "game/characters/CharacterBarController.h"
#include "game/input/ItemMover.h"

namespace {

using namespace engine;

// The park square loaded headless, past its first seconds (starts, lockers settling). The draw
// list is built every frame, as for a painter; nothing is painted.
struct LoadedMainScene {
    harness::TempFolder data;
    std::unique_ptr<park::app::Session> session;
    ScriptedInput* input = nullptr;

    LoadedMainScene() {
        log::setConsoleQuiet(true);
        auto options =
            park::app::Options::quietHeadless(PARKPLAY_SOURCE_CONTENT, data.path().string());
        session = std::make_unique<park::app::Session>(options);
        auto source = std::make_unique<ScriptedInput>();
        input = source.get();
        session->world().module<Input>().setSource(std::move(source));
        session->world().module<DrawList>();
        if (session->start("Main Scene"))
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
};

// One frame of the scene with nobody touching it.
void BM_MainSceneIdle(benchmark::State& state) {
    LoadedMainScene scene;
    for (auto _ : state)
        scene.session->frame();
    state.counters["drawn"] = double(scene.session->world().module<DrawList>().worldItems().size());
}
BENCHMARK(BM_MainSceneIdle)->Unit(benchmark::kMicrosecond);

// One frame while a finger drags the cup across the square.
void BM_MainSceneDrag(benchmark::State& state) {
    LoadedMainScene scene;
    const vec2 from = scene.screenOf("Shelf/Middle/Point[0]/Cup");
    scene.input->fingerDown(0, from);
    for (int i = 0; i < 3; ++i)
        scene.session->frame();
    if (!park::ItemMover::selectedItem) {
        state.SkipWithError("the cup was not picked up");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        // Back and forth over the square, a little every frame.
        const float t = float(step++ % 240) / 240.0f;
        const float k = t < 0.5f ? t * 2.0f : 2.0f - t * 2.0f;
        scene.input->fingerMove(0, {200.0f + 1500.0f * k, 300.0f + 500.0f * k});
        scene.session->frame();
    }
}
BENCHMARK(BM_MainSceneDrag)->Unit(benchmark::kMicrosecond);

// One frame with the characters out: the panel up with its characters breathing in it, one
// seated on the bench and one standing by the fountain.
void BM_MainSceneCharacters(benchmark::State& state) {
    LoadedMainScene scene;
    const vec2 button = scene.screenOf("Canvas/Character Button");
    scene.input->fingerDown(0, button);
    scene.frames(1);
    scene.input->fingerUp(0, button);
    scene.frames(90);
    const vec2 bench = Camera::main()->worldToScreen({4.4f, -3.4f, 0});
    const vec2 floor = Camera::main()->worldToScreen({-1.2f, -4.6f, 0});
    scene.drag(scene.screenOf("Main Camera/Character Panel/Point[4]/Ravi/Hip/Spine"), bench);
    scene.frames(90);
    scene.drag(scene.screenOf("Main Camera/Character Panel/Point[3]/Kofi/Hip/Spine"), floor);
    scene.frames(90);
    auto* bar = paths::resolve("Main Camera/Character Panel", scene.session->world()).object;
    if (!bar || !bar->getComponent<park::CharacterBarController>()->isCharacterPanelOpen ||
        !paths::resolve("Bench/Sitting/Point[1]/Ravi", scene.session->world()).object ||
        !paths::resolve("Kofi", scene.session->world()).object) {
        state.SkipWithError("the panel is not open with Ravi seated and Kofi standing");
        return;
    }
    for (auto _ : state)
        scene.session->frame();
    state.counters["drawn"] = double(scene.session->world().module<DrawList>().worldItems().size());
}
BENCHMARK(BM_MainSceneCharacters)->Unit(benchmark::kMicrosecond);

} // namespace
