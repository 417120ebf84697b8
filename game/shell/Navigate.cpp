/*
 * Runs the main menu from its start to the loading of the next scene. onStart hides an already
 * accepted privacy notice, then either does the full first start (animations, ads, delayed banner)
 * or a shorter one. Yes stores the acceptance and repeats that full sequence, while Play starts an
 * effect and loads the next scene a second later. The ads object is looked up at the moment of use
 * and skipped when there is none.
 */
#include "game/shell/Navigate.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/Navigation.h"
#include "game/shell/StorePage.h"

namespace park {

using engine::SceneObject;

namespace {

constexpr const char* kConsent = "ConsentSet";
constexpr const char* kPanelShown = "PrivacyPanelShownOnce";

void initializeAds() {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->InitializeAds();
}

} // namespace

void Navigate::onStart() {
    if (SceneObject* cam = world().find("Main Camera"))
        if (auto* camera = cam->getComponent<engine::Camera>()) camera->setAspect(1.5f);
    auto& prefs = world().module<engine::Storage>().preferences();
    prefs.setInt(kConsent, 0);
    // Accepted in an earlier run or visit: the notice is not asked again.
    if (prefs.hasKey(kPanelShown)) hidePrivacyPanel();
    // isfirsttime is static and so outlasts this object: a return to the menu in the same run
    // takes the other branch, which shows the banner at once and animates only if canAnimate is
    // set.
    if (isfirsttime) {
        isfirsttime = false;
        menuAnimation();
        initializeAds();
        callLater(&Navigate::showBanner, 2.0f);
    } else {
        if (canAnimate) menuAnimation();
        showBanner();
    }
}

void Navigate::menuAnimation() {
    for (const auto& o : animatorobjs)
        if (SceneObject* target = o.get())
            if (auto* animator = target->getComponent<engine::Animator>())
                animator->setEnabled(true);
    if (SceneObject* effect = Partciles.get()) effect->setActive(true);
}

void Navigate::showBanner() {
    // Tested when the call runs, not when it was scheduled: onStart and Yes both delay it, and
    // another scene may be active by then.
    if (engine::SceneManager::get().activeBuildIndex() != 0) return;
    engine::log::info("DisplayBanner");
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowBanner();
}

void Navigate::Play() {
    adschecking = true;
    navigation::playClick();
    if (SceneObject* cam = world().find("Main Camera"); cam && cam->transform().childCount() > 0) {
        SceneObject& first = cam->transform().child(0)->object();
        first.setActive(true);
        if (auto* particles = first.getComponent<engine::ParticleSystem>()) particles->play();
    }
    // The effect started above gets one second before next asks for the loading screen.
    callLater(&Navigate::next, 1.0f);
}

void Navigate::next() {
    LoadingScene::LoadScene(5);
}

void Navigate::Yes() {
    auto& prefs = world().module<engine::Storage>().preferences();
    // The key's presence counts, not its value. A second press finds it and just hides the panel,
    // without scheduling another banner.
    if (!prefs.hasKey(kPanelShown)) {
        prefs.setInt(kPanelShown, 1);
        prefs.setInt(kConsent, 0);
        hidePrivacyPanel();
        menuAnimation();
        initializeAds();
        callLater(&Navigate::showBanner, 1.1f);
    }
    hidePrivacyPanel();
}

void Navigate::hidePrivacyPanel() {
    if (SceneObject* panel = privacyPolicy.get()) panel->setActive(false);
}

void Navigate::url() {
    world().module<engine::Device>().openUrl(privacyPageUrl);
}

void Navigate::rateus() {
    auto& device = world().module<engine::Device>();
    device.openUrl(storePage(storeSite, device.appIdentifier()));
}

// Without this, a new session in the same process would count as a later menu start and skip the
// ads' initialization in onStart.
void Navigate::resetStatics() {
    isfirsttime = true;
    adschecking = false;
}

void Navigate::contract(const Navigate& self, engine::SceneContract& need) {
    need.set(self.privacyPolicy, "privacyPolicy");
    need.set(self.Partciles, "Partciles");
    need.single<MobAdsNetwork>();
    // Play shows the camera's first child and plays its particles.
    if (need.mainCamera()) {
        SceneObject* cam = need.object("Main Camera");
        // The child count must pass before child(0) is read; the && keeps that order.
        if (cam && need.children(*cam, 1, "a first child with the Play effect"))
            need.component<engine::ParticleSystem>(cam->transform().child(0)->object(),
                                                   "the Play effect");
    }
}

} // namespace park
