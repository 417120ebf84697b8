#include <benchmark/benchmark.h>

#include "bench/LoadedScene.h"
#include "engine/anim/Animator.h"
#include "game/minigames/colourmatch/PaintBlob.h"

namespace {

using namespace engine;
using parkbench::LoadedScene;

// One frame of the colour match while it plays: the start popup's play pressed, the belts
// carrying their bowls, and blobs from every button on their way down when the frames are timed.
void BM_ColourMatchFrame(benchmark::State& state) {
    LoadedScene scene("ColorMatch");
    scene.tap("Canvas/Start Popup/Play");
    scene.frames(150);
    for (const char* button : {"Machine/Blue", "Machine/Orange", "Machine/Pink", "Machine/Green"}) {
        scene.tap(button);
        scene.frames(22);
    }
    const SceneObject* belts = paths::resolve("Belts", scene.session->world()).object;
    const Animator* animator = belts ? belts->getComponent<Animator>() : nullptr;
    if (!animator || !animator->enabled()) {
        state.SkipWithError("the belts are not running");
        return;
    }
    if (scene.session->world().findObjectsOfType<park::PaintBlob>().empty()) {
        state.SkipWithError("no blob is falling");
        return;
    }
    for (auto _ : state)
        scene.session->frame();
    state.counters["drawn"] = double(scene.session->world().module<DrawList>().worldItems().size());
}
BENCHMARK(BM_ColourMatchFrame)->Unit(benchmark::kMicrosecond);

} // namespace
