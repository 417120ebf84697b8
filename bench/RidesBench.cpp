#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/LoadedScene.h"
#include "engine/anim/Animator.h"
#include "game/characters/CharacterManager.h"

namespace {

using namespace engine;
using parkbench::LoadedScene;

// A world point to a world point: a rider taken from the open panel to a seat.
using Seating = std::pair<vec2, vec2>;

// One frame of a ride while it runs: riders seated from the panel, Start pressed, the ride
// turning (and its view changed, where it has one) before the frames are timed.
void BM_RideRunning(benchmark::State& state, std::string sceneName, const char* start,
                    const char* animated, std::vector<Seating> riders) {
    LoadedScene scene(sceneName);
    if (!riders.empty()) {
        scene.tap("Canvas/Character Button");
        scene.frames(90);
        for (const auto& [from, to] : riders) {
            const Camera* cam = Camera::main();
            scene.drag(cam->worldToScreen({from, 0}), cam->worldToScreen({to, 0}));
            scene.frames(90);
        }
        scene.tap("Canvas/Character Button");
        scene.frames(90);
    }
    scene.tap(start);
    scene.frames(300);
    const SceneObject* ride = paths::resolve(animated, scene.session->world()).object;
    const Animator* animator = ride ? ride->getComponent<Animator>() : nullptr;
    if (!animator || !animator->enabled()) {
        state.SkipWithError("the ride is not running");
        return;
    }
    const auto seated = ride->getComponentsInChildren<park::CharacterManager>();
    if (seated.size() < riders.size()) {
        state.SkipWithError("a rider did not sit down");
        return;
    }
    for (auto _ : state)
        scene.session->frame();
    state.counters["riders"] = double(seated.size());
    state.counters["drawn"] = double(scene.session->world().module<DrawList>().worldItems().size());
}
BENCHMARK_CAPTURE(BM_RideRunning, ChairSwing, "Chair Swing Ride", "Start", "Chair Swing",
                  {{{-2.4f, -7.0f}, {0.0f, -1.2f}}, {{2.92f, -7.0f}, {4.38f, -0.7f}}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RideRunning, MerrygoRound, "Merrygo Round", "Main Camera/Start",
                  "MerrygoRoundHorses", {})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RideRunning, PirateBoat, "Pirate Boat", "Main Camera/Controls/Start", "Boat",
                  {})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RideRunning, FerrisWheel, "Ferris Wheel", "Main Camera/Start",
                  "Ride View/Ride Wheel", {})
    ->Unit(benchmark::kMicrosecond);

} // namespace
