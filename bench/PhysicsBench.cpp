#include <cmath>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace engine;

// N small static boxes on a grid two units apart, so the scene widens as N grows and a small
// query meets the same few wherever it is.
void spreadBoxes(World& world, int n) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    for (int i = 0; i < n; ++i) {
        SceneObject& o = world.createObject("Box");
        o.transform().setLocalPosition(
            {2.0f * static_cast<float>(i % side), 2.0f * static_cast<float>(i / side), 0.0f});
        o.addComponent<BoxCollider>().setSize({1.5f, 1.5f});
    }
}

// One small circle query in the middle of N static colliders.
void BM_OverlapCircle(benchmark::State& state) {
    log::setConsoleQuiet(true);
    statics::resetAll();
    World world;
    const int n = static_cast<int>(state.range(0));
    spreadBoxes(world, n);
    const float middle = std::floor(std::sqrt(static_cast<float>(n)) * 0.5f) * 2.0f;
    const vec2 centre(middle + 1.0f, middle + 1.0f); // between four boxes, touching them
    if (Physics::overlapCircle(centre, 0.5f).size() != 4) state.SkipWithError("wrong hits");
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::overlapCircle(centre, 0.5f));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OverlapCircle)->Arg(1000)->Arg(10000);

// One physics step with N static colliders that did not move: it must not depend on N.
void BM_PhysicsStepStatic(benchmark::State& state) {
    log::setConsoleQuiet(true);
    statics::resetAll();
    World world;
    spreadBoxes(world, static_cast<int>(state.range(0)));
    PhysicsWorld& physics = world.module<PhysicsWorld>();
    physics.physicsStep(Time::kPhysicsStep);
    for (auto _ : state)
        physics.physicsStep(Time::kPhysicsStep);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStepStatic)->Arg(100)->Arg(10000);

} // namespace
