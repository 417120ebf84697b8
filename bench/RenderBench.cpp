/*
 * Times World::step over sprites that share one picture but differ in layer, order and depth, so
 * that sorting has mixed keys to work on. The shared statics are reset first, then the sprite and
 * the layers are registered before any renderer names them.
 */
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"

namespace {

using namespace engine;

// One frame of a scene of N sprites in a few layers and orders: collecting, filling and
// sorting the draw list.
void BM_DrawListFrame(benchmark::State& state) {
    log::setConsoleQuiet(true);
    statics::resetAll();
    Sprites::atlas().add({"Box", "box.png", 200, 100});
    const char* layers[] = {"Default", "Middle", "Front"};
    SortingLayers::set({layers[0], layers[1], layers[2]});
    World world;
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& o = world.createObject("o" + std::to_string(i));
        // The cycles 17, 5, 3 and 7 share no factor, so a combination returns only after 1785
        // objects: all 1000 differ.
        o.transform().setPosition({static_cast<float>(i % 17), 0, static_cast<float>(i % 5)});
        auto& r = o.addComponent<SpriteRenderer>();
        r.setSpriteByName("Box");
        r.setSortingLayer(layers[i % 3]);
        r.setSortingOrder(i % 7);
    }
    // Keeps first-frame work out of the timed loop.
    world.step(1.0f / 60.0f);
    for (auto _ : state) {
        world.step(1.0f / 60.0f);
        benchmark::DoNotOptimize(world.module<DrawList>().worldItems().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawListFrame)->Arg(1000);

} // namespace
