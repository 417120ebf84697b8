#include <benchmark/benchmark.h>

#include "bench/LoadedScene.h"
#include "game/minigames/burger/BurgerDrag.h"
#include "game/minigames/burger/DestroyObjects.h"

namespace {

using namespace engine;
using parkbench::LoadedScene;

// One frame of the burger stand while it plays: started, the tray slid to the counter's end so
// that the pieces keep falling past it (two or three in the air, each a body in the simulation),
// and the stack, bar, order card and wallet drawn.
void BM_BurgerFrame(benchmark::State& state) {
    LoadedScene scene("BurgerGame");
    scene.tap("Canvas/Start Popup/Play");
    const Camera* cam = Camera::main();
    scene.drag(scene.screenOf("Tray"), cam->worldToScreen({18.0f, -2.9f, 0.0f}));
    scene.frames(180);
    World& world = scene.session->world();
    if (park::BurgerDrag::done || world.findObjectsOfType<park::DestroyObjects>().empty()) {
        state.SkipWithError("the stand is not playing");
        return;
    }
    for (auto _ : state)
        scene.session->frame();
    state.counters["falling"] = double(world.findObjectsOfType<park::DestroyObjects>().size());
    state.counters["drawn"] = double(world.module<DrawList>().worldItems().size());
}
BENCHMARK(BM_BurgerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
