#pragma once

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
class World;
} // namespace engine

// What every carousel game does around its own play: the win (once), its celebration, the
// fail, and the panel buttons that leave. Each game calls these with its own texts and numbers.
namespace park::minigame {

inline constexpr int kWinCoins = 50;
// The full progress bar, in units; bars that grow upward keep this width.
inline constexpr float kBarLength = 5.39f;
inline constexpr float kBarWidth = 0.52f;

using Particles = std::vector<engine::Ref<engine::ParticleSystem>>;

// The bar's fill: the sprite on child `index` of the object named `bar`; none if either is missing.
engine::SpriteRenderer* barFill(engine::World& world, const std::string& bar, int index);

// Three bursts on a loop, timed by tweens of the named object's local x to 0 (0.2 s, 1 s,
// 1.8 s, 2 s), until the scene goes. Nothing runs when the first entry is not set.
void celebrate(engine::World& world, const Particles& particles, const std::string& timerName);

// The win's pay and report: 50 coins through the scene's wallet, the completion event.
// The caller shows its win object and keeps this from running twice.
void payWin(const std::string& completionText);

// The fail's report and the interstitial; the caller shows its fail panel.
void reportFail(const std::string& failText);

// Shows the panel of an active `GamePlayButtonStatus`, if the loaded scenes have one.
void GamePlaySettings(engine::World& world);

// The scene the carousel was opened from; the square when the game was opened some other way.
int returnSceneNumber();

// Continue and home: time back to 1, GamePlaySettings, the loading screen to the return scene.
void leave(engine::World& world);
// Retry: time back to 1, the retry event, the loading screen to the game's own scene.
void retry(int sceneNumber, const std::string& retryText);

} // namespace park::minigame
