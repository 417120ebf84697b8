/*
 * Times bringing in a scene from text, first the JSON parse alone, then the whole load through
 * SceneLoader into the active scene. Both benchmarks take their text from the same generator
 * before timing starts. Each load is cleared while the clock is paused, so the next one begins
 * with a reset scene.
 */
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/core/FieldTraits.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/render/Sprites.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/SceneLoader.h"

namespace {

using namespace engine;

// N objects, each with a transform, a sprite renderer and a box collider.
std::string generatedScene(int n) {
    std::string text = "{\"objects\": [\n";
    for (int i = 0; i < n; ++i) {
        // Doubled braces are fmt's escape for literal ones. Item 250 gets position 75, 3 and
        // sorting order 0; the last item gets no comma, which JSON would reject.
        text += fmt::format(R"({{"name": "Item {}", "position": [{}, {}, 0], "components": [)"
                            R"({{"type": "SpriteRenderer", "sprite": "cup", "sortingOrder": {}}}, )"
                            R"({{"type": "BoxCollider", "size": [1.2, 1.1]}}]}}{})",
                            i, (i % 100) * 1.5, (i / 100) * 1.5, i % 50, i + 1 < n ? ",\n" : "\n");
    }
    return text + "]}\n";
}

void BM_ParseJson(benchmark::State& state) {
    const std::string text = generatedScene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // No callback; the two flags make bad text throw and let comments through.
        Json doc = Json::parse(text, nullptr, true, true);
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_ParseJson)->Arg(5000)->Unit(benchmark::kMillisecond);

// Parsing, building the objects and making them the active scene, then clearing it again.
void BM_LoadScene(benchmark::State& state) {
    log::setConsoleQuiet(true);
    statics::resetAll();
    registerEngineTypes();
    Sprites::atlas().add(Sprite{"cup", "art/cup.png", 120, 110});
    const std::string text = generatedScene(static_cast<int>(state.range(0)));
    World world;
    for (auto _ : state) {
        SceneLoader loader(world);
        auto roots = loader.loadText(text, "generated", world.stagingRoot());
        {
            // The inner scope closes the batch before the clock is paused, so work done on closing
            // it is timed.
            World::ActivationBatch batch(world);
            for (SceneObject* r : roots)
                world.moveToActiveScene(*r);
        }
        state.PauseTiming();
        if (!loader.ok()) state.SkipWithError(loader.issues().front().text().c_str());
        world.resetScene("generated", 0);
        world.step(1.0f / 60.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadScene)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
