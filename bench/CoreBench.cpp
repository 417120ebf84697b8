#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/PlainCalls.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace {

using namespace engine;

class Idle final : public Behaviour {
    ENGINE_COMPONENT(Idle, Behaviour)
    void onUpdate() override { benchmark::DoNotOptimize(this); }
};

// One frame of N enabled behaviours with an empty update.
void BM_FrameStep(benchmark::State& state) {
    log::setConsoleQuiet(true);
    statics::resetAll();
    World world;
    for (int i = 0; i < state.range(0); ++i)
        world.createObject("o").addComponent<Idle>();
    world.step(1.0f / 60.0f);
    for (auto _ : state)
        world.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameStep)->Arg(10000);

// The floor: the same number of virtual calls in a plain loop.
void BM_VirtualCallLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainUpdatable>> objects;
    for (int i = 0; i < state.range(0); ++i)
        objects.push_back(makePlainUpdatable());
    for (auto _ : state)
        for (auto& o : objects)
            o->onUpdate();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VirtualCallLoop)->Arg(10000);

// N running tweens advancing in one frame; they never finish during the run.
void BM_Tweens(benchmark::State& state) {
    log::setConsoleQuiet(true);
    statics::resetAll();
    World world;
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& o = world.createObject("o");
        tween::moveX(o.transform(), 10.0f, 1.0e9f);
    }
    world.step(1.0f / 60.0f);
    for (auto _ : state)
        world.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Tweens)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

// Keeps a delayed call and a routine waiting for as long as the run lasts.
class Waiter final : public Behaviour {
    ENGINE_COMPONENT(Waiter, Behaviour)
    void tick() {}
    void onEnable() override {
        callLater(&Waiter::tick, 1.0e6f);
        startRoutine(sleep());
    }
    static Routine sleep() { co_await wait(1.0e6f); }
};

// Destroying one object with a call and a routine while N others wait with theirs; a frame
// every 64 destroys releases the dead.
void BM_DestroyAmongWaiting(benchmark::State& state) {
    log::setConsoleQuiet(true);
    statics::resetAll();
    World world;
    for (int i = 0; i < state.range(0); ++i)
        world.createObject("o").addComponent<Waiter>();
    world.step(1.0f / 60.0f);
    std::int64_t n = 0;
    for (auto _ : state) {
        SceneObject& o = world.createObject("x");
        o.addComponent<Waiter>();
        world.destroyNow(o);
        if (++n % 64 == 0) world.step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DestroyAmongWaiting)->Arg(100)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
