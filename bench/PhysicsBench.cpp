#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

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

// N kinematic boxes `spacing` apart on a grid (0: all in one place), each driven at about a
// unit a second, neighbours the other way, so that pairs keep beginning and ending.
std::vector<RigidBody*> kinematicBoxes(World& world, int n, float spacing) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < n; ++i) {
        SceneObject& o = world.createObject("Cart");
        o.transform().setLocalPosition(
            {spacing * static_cast<float>(i % side), spacing * static_cast<float>(i / side), 0.0f});
        o.addComponent<BoxCollider>().setSize({1.5f, 1.5f});
        auto& body = o.addComponent<RigidBody>();
        body.setBodyType(RigidBody::BodyType::Kinematic);
        const float sign = (i + i / side) % 2 == 0 ? 1.0f : -1.0f;
        body.setVelocity({sign, 0.5f * sign});
        bodies.push_back(&body);
    }
    return bodies;
}

// One physics step; moving bodies turn back every second of play, so they sway in place.
void stepSwaying(benchmark::State& state, float spacing, bool moving) {
    log::setConsoleQuiet(true);
    statics::resetAll();
    World world;
    std::vector<RigidBody*> bodies =
        kinematicBoxes(world, static_cast<int>(state.range(0)), spacing);
    if (!moving)
        for (RigidBody* b : bodies)
            b->setVelocity({0.0f, 0.0f});
    PhysicsWorld& physics = world.module<PhysicsWorld>();
    physics.physicsStep(Time::kPhysicsStep);
    constexpr int kSway = 50;
    int step = 0;
    for (auto _ : state) {
        if (moving && ++step % kSway == 0) {
            state.PauseTiming();
            for (RigidBody* b : bodies)
                b->setVelocity(-b->velocity());
            state.ResumeTiming();
        }
        physics.physicsStep(Time::kPhysicsStep);
    }
    state.SetItemsProcessed(state.iterations());
}

// Spread over the world: a step must cost in proportion to N (/1000 within 12 times /100),
// not to the pairs of N.
void BM_KinematicBodies(benchmark::State& state) {
    stepSwaying(state, 2.0f, true);
}
BENCHMARK(BM_KinematicBodies)->Arg(100)->Arg(1000);

// All in one place, at rest and moving: every pair overlaps.
void BM_KinematicBodiesPiled(benchmark::State& state) {
    stepSwaying(state, 0.0f, false);
}
BENCHMARK(BM_KinematicBodiesPiled)->Arg(1000);

void BM_KinematicBodiesPiledMoving(benchmark::State& state) {
    stepSwaying(state, 0.0f, true);
}
BENCHMARK(BM_KinematicBodiesPiledMoving)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
