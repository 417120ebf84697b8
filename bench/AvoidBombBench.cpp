#include <memory>

#include <benchmark/benchmark.h>

#include "bench/LoadedScene.h"
#include "game/minigames/avoidbomb/BallJump.h"
#include "game/minigames/avoidbomb/Platforms.h"

namespace {

using namespace engine;
using parkbench::LoadedScene;

// The game opened and its play button pressed.
std::unique_ptr<LoadedScene> playing() {
    auto scene = std::make_unique<LoadedScene>("AvoidBomb");
    scene->tap("Canvas/Start Popup/Play");
    scene->frames(30);
    return scene;
}

// Whether the first platform ahead of the ball carries a bomb.
bool bombAhead(LoadedScene& scene) {
    World& world = scene.session->world();
    const SceneObject* ball = world.find("ball");
    const SceneObject* track = world.find("Platforms");
    if (!ball || !track) return false;
    const float x = ball->transform().position().x;
    for (int k = 0; k < track->transform().childCount(); ++k) {
        const SceneObject& p = track->transform().child(k)->object();
        const float px = p.transform().position().x;
        if (px > x + 1.3f && px < x + 3.9f) return p.transform().childCount() > 0;
    }
    return false;
}

// One frame of avoid the bomb while it plays: the view scrolling, the ball hopping on
// (a careful hop between timed stretches), the bar on the camera; a game that ends is opened
// again, untimed.
void BM_AvoidBombFrame(benchmark::State& state) {
    auto scene = playing();
    if (!park::BallJump::instance) {
        state.SkipWithError("no game");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        scene->session->frame();
        if (++frame % 30 != 0) continue;
        state.PauseTiming();
        park::BallJump* game = park::BallJump::instance.get();
        if (!game || game->failed() || park::Platforms::oneTime || !game->scrolling()) {
            scene = playing();
        } else if (bombAhead(*scene)) {
            game->doubleJump();
        } else {
            game->singleJump();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AvoidBombFrame)->Unit(benchmark::kMicrosecond);

} // namespace
