/*
 * Carries a mini-game from its result to the next scene: it finds the bar's sprite, loops the
 * celebration, pays and reports, and asks for the loading screen. The panel buttons end in leave
 * or retry, which differ in where the scene number comes from and in what they do before loading.
 * The functions here do not remember earlier calls, so a second payWin pays again.
 */
#include "game/minigames/flow/MiniGameFlow.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/ads/AnalyticsVantor.h"
#include "game/ads/GamePlayButtonStatus.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/economy/CoinSystem.h"
#include "game/minigames/carousel/MiniGameSelection.h"
#include "game/shell/LoadingScene.h"

namespace park::minigame {

namespace {

// The wait before each step. With three particle systems the bursts come 0.2, 1.2 and 3.0 s into
// the round, and the fourth wait only fills it up to 5.0 s.
constexpr std::array<float, 4> kBurstWaits{0.2f, 1.0f, 1.8f, 2.0f};
constexpr int kMainScene = 5;

// Runs one step and starts the next from the tween's completion. The list and the name are moved
// from one callback to the next, so they live as long as the loop does.
void burst(engine::World& world, Particles particles, std::string timerName, std::size_t step) {
    // Looked up again at each step, so the loop ends once the object can't be found.
    engine::SceneObject* timer = world.find(timerName);
    if (timer == nullptr) {
        engine::log::info("celebration: no object \"{}\" to time it", timerName);
        return;
    }
    // The tween serves as a clock: after the first step the object is already at x 0, and a
    // further tween just takes time.
    engine::tween::localMoveX(timer->transform(), 0.0f, kBurstWaits[step])
        .onComplete([&world, particles = std::move(particles), timerName = std::move(timerName),
                     step]() mutable {
            if (step < particles.size())
                if (engine::ParticleSystem* p = particles[step].get()) p->play();
            // The remainder closes the loop: step 3 leads to (3 + 1) % 4 = 0.
            burst(world, std::move(particles), std::move(timerName),
                  (step + 1) % kBurstWaits.size());
        });
}

} // namespace

engine::SpriteRenderer* barFill(engine::World& world, const std::string& bar, int index) {
    engine::SceneObject* o = world.find(bar);
    if (o == nullptr || o->transform().childCount() <= index) return nullptr;
    return o->transform().child(index)->object().getComponent<engine::SpriteRenderer>();
}

void celebrate(engine::World& world, const Particles& particles, const std::string& timerName) {
    if (particles.empty() || !particles.front()) return;
    burst(world, particles, timerName, 0);
}

void payWin(const std::string& completionText) {
    if (CoinSystem* wallet = CoinSystem::instance.get())
        wallet->AddCoins(kWinCoins);
    else
        engine::log::error("a won game found no wallet: {} coins not paid", kWinCoins);
    // Sent whether or not a wallet was there to take the coins.
    AnalyticsVantor::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::GameCompleted,
                                 completionText);
}

void reportFail(const std::string& failText) {
    AnalyticsVantor::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::GameFailed,
                                 failText);
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowInterstitial();
}

void GamePlaySettings(engine::World& world) {
    for (GamePlayButtonStatus* status : world.findObjectsOfType<GamePlayButtonStatus>()) {
        // Disabled ones are passed over; the search stops at the first active one, even if its
        // panel is unset.
        if (!status->isActiveAndEnabled()) continue;
        if (engine::SceneObject* panel = status->buttonPanel.get()) panel->setActive(true);
        return;
    }
}

int returnSceneNumber() {
    // Scene number 0 is valid here; only a negative index means that no return scene is set.
    if (MiniGameSelection::backSceneLoadingIndex >= 0)
        return MiniGameSelection::backSceneLoadingIndex;
    engine::log::info("mini-game opened without the carousel: back to the square");
    return kMainScene;
}

void leave(engine::World& world) {
    // The scale is set on the engine's clock, not on this world, so a changed one could carry over
    // into the next scene.
    engine::Time::setScale(1.0f);
    GamePlaySettings(world);
    const int back = returnSceneNumber();
    // Traces and replays see where a panel button sends the player.
    engine::log::info("mini-game leaves for scene number {}", back);
    LoadingScene::LoadScene(back);
}

// Takes its scene number from the caller and, unlike leave, does not show the button panel.
void retry(int sceneNumber, const std::string& retryText) {
    engine::Time::setScale(1.0f);
    AnalyticsVantor::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::PlayingAgain,
                                 retryText);
    engine::log::info("mini-game leaves for scene number {}", sceneNumber);
    LoadingScene::LoadScene(sceneNumber);
}

} // namespace park::minigame
