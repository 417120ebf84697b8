/*
 * Runs the start-up screen: onStart requests the app-open ad, starts a timed routine and hides the
 * banner. When the wait is over, the routine shows the ad, initializes the ad network and loads
 * the menu by name.
 */
#include "game/shell/splashhandler.h"

#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/ads/appopen.h"

namespace park {

void splashhandler::onStart() {
    // Requested before the wait, so the ad has kSplashSeconds to load.
    if (appopen* open = appopen::instance.get()) open->LoadAd();
    startRoutine(startMenu());
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
}

engine::Routine splashhandler::startMenu() {
    co_await engine::wait(kSplashSeconds);
    // Either may have gone with a scene change forced meanwhile; the menu opens regardless.
    if (appopen* open = appopen::instance.get()) open->ShowAd();
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->InitializeAds();
    engine::SceneManager::get().loadScene(kMenuScene);
}

void splashhandler::contract(const splashhandler&, engine::SceneContract& need) {
    need.single<MobAdsNetwork>();
    need.single<appopen>();
    // loadScene is given this same name, so a renamed menu scene is caught here and not after the
    // splash.
    need.require(engine::SceneManager::get().buildIndexOf(kMenuScene) >= 0,
                 "the scene \"Main Menu\" in the build");
}

} // namespace park
