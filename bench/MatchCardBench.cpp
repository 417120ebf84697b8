#include <benchmark/benchmark.h>

#include "bench/LoadedScene.h"
#include "game/minigames/matchcard/Check.h"

namespace {

using namespace engine;
using park::Check;
using parkbench::LoadedScene;

// One frame of the match-card table while it plays: the bar running down, and a cat and a dog
// turned up in turn every 40 frames, so that turns, judgements and turn-backs are in the mix.
// The bar is topped up before it runs out, so every timed frame is one of play.
void BM_MatchCardFrame(benchmark::State& state) {
    LoadedScene scene("MatchCard");
    scene.tap("Canvas/Start Popup/Play");
    scene.frames(30);
    const SceneObject* first = paths::resolve("Table/Card 0", scene.session->world()).object;
    const Check* starter = first ? first->getComponent<Check>() : nullptr;
    auto playing = [&] { return starter && starter->isGameStart && !Check::breakk; };
    if (!playing()) {
        state.SkipWithError("the table did not start");
        return;
    }
    const vec2 cards[] = {scene.screenOf("Table/Card 0"), scene.screenOf("Table/Card 2")};
    long frame = 0;
    for (auto _ : state) {
        const long beat = frame % 40;
        if (beat == 0) scene.input->fingerDown(0, cards[(frame / 40) % 2]);
        if (beat == 1) scene.input->fingerUp(0);
        if (Check::barDecrement < 1.0f) Check::barDecrement = Check::kBarStart;
        scene.session->frame();
        ++frame;
    }
    if (!playing()) state.SkipWithError("the table stopped playing");
}
BENCHMARK(BM_MatchCardFrame)->Unit(benchmark::kMicrosecond);

} // namespace
