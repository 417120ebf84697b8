#include <benchmark/benchmark.h>

#include "bench/LoadedScene.h"
#include "game/characters/CharacterBarController.h"
#include "game/input/ItemMover.h"

namespace {

using namespace engine;
using parkbench::LoadedScene;

// One frame of the scene with nobody touching it.
void BM_MainSceneIdle(benchmark::State& state) {
    LoadedScene scene;
    for (auto _ : state)
        scene.session->frame();
    state.counters["drawn"] = double(scene.session->world().module<DrawList>().worldItems().size());
}
BENCHMARK(BM_MainSceneIdle)->Unit(benchmark::kMicrosecond);

// One frame while a finger drags the cup across the square.
void BM_MainSceneDrag(benchmark::State& state) {
    LoadedScene scene;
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
    LoadedScene scene;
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
