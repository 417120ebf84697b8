/*
 * Carries the player from one scene to the next through a screen of its own. LoadScene keeps the
 * target in static fields, which outlive the scene change, and opens the screen. There onEnable
 * resets the bar, onUpdate fills it and moves the icon, and the first update that finds the bar
 * full deals with the ad and calls goToNextScene. The order of the catalogue defines the numbers
 * callers pass, so moving an entry redirects them.
 */
#include "game/shell/LoadingScene.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/shell/Navigate.h"

namespace park {

namespace {

// The scene catalogue: scene number -> scene name.
constexpr std::array<std::string_view, 16> kCatalogue{
    "Chair Swing Ride", "Ferris Wheel", "Hammer Hit", "Hit & Win",  "Main Menu",      "Main Scene",
    "Merrygo Round",    "Pirate Boat",  "Pool Party", "Rides Menu", "Roller Coaster", "Dress Up",
    "BurgerGame",       "AvoidBomb",    "ColorMatch", "MatchCard"};

// Share of the bar filled per second: 1 / 0.65 is about 1.54 seconds for a full bar.
constexpr float kFillSpeed = 0.65f;

} // namespace

std::optional<std::string_view> LoadingScene::sceneNameOf(int sceneNumber) {
    // Valid numbers are 0 to 15; -1 and 16 give nullopt. Testing for negatives first keeps the
    // cast below from turning them into huge indexes.
    if (sceneNumber < 0 || sceneNumber >= static_cast<int>(kCatalogue.size())) return std::nullopt;
    return kCatalogue[static_cast<std::size_t>(sceneNumber)];
}

void LoadingScene::LoadScene(int sceneNumber) {
    // Stored unchecked; goToNextScene looks the number up once the bar is full.
    SceneNumber = sceneNumber;
    auto& scenes = engine::SceneManager::get();
    // The loading screen itself is no place to come back to.
    if (scenes.activeSceneName() != kSceneName) cameFrom_ = scenes.activeSceneName();
    scenes.loadSceneAsync(kSceneName);
}

void LoadingScene::onEnable() {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) {
        ads->HideBanner();
        ads->ShowCustomBanner();
    }
    // A bar left full in the scene would skip the filling and go on at the first update.
    if (engine::ui::Image* bar = LoadingBar.get()) bar->setFillAmount(0.0f);
    LoadingTime = kFillSpeed;
    barFilled = false;
    if (engine::ui::Text* label = percentageText.get()) label->text = text2;
    interstitialLoaded = false;
}

void LoadingScene::onUpdate() {
    engine::ui::Image* bar = LoadingBar.get();
    if (!bar) return;
    if (engine::ui::Text* label = percentageText.get())
        label->text = world().module<engine::Device>().isNetworkReachable() ? text : text2;

    if (bar->fillAmount() < 1.0f) {
        // The min stops the last step at 1: from 0.995, a frame of 0.016 s would otherwise reach
        // 1.0054.
        bar->setFillAmount(std::min(1.0f, bar->fillAmount() + LoadingTime * engine::Time::delta()));
        // Passed once per enabling, about 0.31 s in (0.2 / 0.65); it only writes to the log.
        if (bar->fillAmount() * 100.0f >= 20.0f && !interstitialLoaded) {
            interstitialLoaded = true;
            engine::log::info("interstitial");
        }
    } else if (!barFilled) {
        // With adschecking set, the visit neither asks for an ad nor counts towards the rotation.
        if (!Navigate::adschecking) {
            ++adscounter;
            if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) {
                // The counter has just been raised, so counts 1 and 2 take the first call, 3 the
                // second, 4 and 5 the first again. It advances even when there is no ads object.
                if (adscounter % 3 != 0)
                    ads->ShowInterstitial();
                else
                    ads->ShowVantorInterstitial();
            }
        }
        // The load is asynchronous, so updates may still come while it runs; without this flag
        // each would ask for an ad and load again.
        barFilled = true;
        goToNextScene();
    }

    if (engine::Transform* icon = iconToMove.get()) {
        engine::vec3 p = icon->localPosition();
        // Linear between the two ends: from -300 to 300, a bar at 0.25 puts the icon at -150. Its
        // y stays as placed.
        p.x = startingPosition + bar->fillAmount() * (endingPosition - startingPosition);
        p.z = 0.0f;
        icon->setLocalPosition(p);
    }
}

void LoadingScene::goToNextScene() {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) {
        ads->HideBanner();
        ads->HideCustomBanner();
    }
    engine::log::info(".....................Loading The Desired Scene.....................");
    auto& scenes = engine::SceneManager::get();
    const auto name = sceneNameOf(SceneNumber);
    // The name is tested first, as an empty optional must not be dereferenced; a catalogue scene
    // can still be absent from the build.
    if (name && scenes.buildIndexOf(*name) >= 0) {
        scenes.loadSceneAsync(std::string(*name));
        return;
    }
    // A number that names no scene of this build must not leave the player on this screen.
    const std::string back = scenes.buildIndexOf(cameFrom_) >= 0 ? cameFrom_ : scenes.startScene();
    engine::log::info("scene number {} ({}) is not in this build; back to \"{}\"", SceneNumber,
                      name ? std::string(*name) : std::string("no scene"), back);
    scenes.loadSceneAsync(back);
}

// Clears what is shared between visits; the fields of a single visit are reset in onEnable.
void LoadingScene::resetStatics() {
    SceneNumber = 0;
    adscounter = 0;
    cameFrom_.clear();
}

void LoadingScene::contract(const LoadingScene& self, engine::SceneContract& need) {
    need.set(self.LoadingBar, "LoadingBar");
    need.set(self.percentageText, "percentageText");
    need.single<MobAdsNetwork>();
}

} // namespace park
