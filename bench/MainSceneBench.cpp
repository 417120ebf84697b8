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
        park::app::Options options;
        options.headless = true;
        options.content = PARKPLAY_SOURCE_CONTENT;
        options.dataDir = data.path().string();
        options.logLevel = "error";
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
        return o ? Camera::main()->worldToScreen(o->transform().position()) : vec2(960, 540);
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

} // namespace
