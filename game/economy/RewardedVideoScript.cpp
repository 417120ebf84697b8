/*
 * Runs the offer of coins for a watched video, from the ad button through the popups to the
 * payment. The button and the popups take turns: a handler hides what was open and shows what
 * follows. ShowRewardedAd sets awaitingAnswer_ and asks the ads facade, which answers through
 * RewardSuccessfull or RewardFailed. Either one clears the flag, so a second answer to the same
 * request is logged and dropped.
 */
#include "game/economy/RewardedVideoScript.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneContract.h"
#include "game/ads/AnalyticsVantor.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/economy/CoinSystem.h"
#include "game/minigames/carousel/MiniGameSelection.h"

namespace park {

namespace {

// An object that is unset or gone is skipped, so a missing popup does not stop the rest of a
// handler.
void show(const engine::Ref<engine::SceneObject>& o) {
    if (engine::SceneObject* p = o.get()) p->setActive(true);
}

void hide(const engine::Ref<engine::SceneObject>& o) {
    if (engine::SceneObject* p = o.get()) p->setActive(false);
}

void report(analyticsAdsEvents event, const char* text) {
    AnalyticsVantor::EventReportAds(analyticsScenes::Ads, event, text);
}

} // namespace

void RewardedVideoScript::onStart() {
    instance = this;
    // GetNewPosition takes its z from the position stored here.
    if (engine::SceneObject* button = videoAdButton.get())
        currentPosition_ = button->transform().position();
}

void RewardedVideoScript::VideoAdButtonPressed() {
    hide(videoAdButton);
    show(videoAdPopUp);
    report(analyticsAdsEvents::RewardedButtonClicked, "Flying Btn Clicked");
}

void RewardedVideoScript::YesPressed() {
    ShowRewardedAd();
}

// Serves several popups at once: hiding one that is already closed changes nothing, so it need not
// know which was open.
void RewardedVideoScript::NoPressed() {
    hide(videoAdPopUp);
    hide(notEnoughCoinsPopup);
    hide(purchaseConfirmationPopup);
    hide(hintPopup);
    show(videoAdButton);
}

// Follows RewardFailed, which leaves the ad button hidden until this popup is closed.
void RewardedVideoScript::OkButtonPressedForRewardedVideoNotAvailable() {
    hide(RewardedVideoNotAvailablePopUp);
    show(videoAdButton);
}

// Brings back the ad button, which ShowRewardedAd does not show when it finds no network.
void RewardedVideoScript::OKButtonPressedForNoInternet() {
    hide(NoInternetPopUp);
    show(videoAdButton);
}

// Unlike NoPressed, this hides the ad button, so another handler has to show it again.
void RewardedVideoScript::OpenMiniGameSelection() {
    if (MiniGameSelection* carousel = gameSelection.get()) carousel->ActivatePanel();
    hide(hintPopup);
    hide(videoAdPopUp);
    hide(videoAdButton);
    hide(NoInternetPopUp);
    hide(RewardedVideoNotAvailablePopUp);
    hide(notEnoughCoinsPopup);
}

// NoPressed is the way back: it closes this popup and shows the ad button again.
void RewardedVideoScript::ActivatePurchasePopup() {
    hide(videoAdButton);
    hide(hintPopup);
    show(purchaseConfirmationPopup);
}

void RewardedVideoScript::ActivateNotEnoughPopup() {
    hide(hintPopup);
    hide(videoAdButton);
    hide(purchaseConfirmationPopup);
    show(notEnoughCoinsPopup);
}

void RewardedVideoScript::ShowRewardedAd() {
    // A new offer: whatever the last one still waits for is no longer paid.
    awaitingAnswer_ = false;
    // Without a network the request ends here with the flag still clear, so the facade is not
    // asked and an answer arriving now would be refused.
    if (!world().module<engine::Device>().isNetworkReachable()) {
        hide(videoAdPopUp);
        show(NoInternetPopUp);
        return;
    }
    report(analyticsAdsEvents::RewardedAdStart, "Reward Ad Start");
    // Set before anything can answer: the RewardFailed call just below, and an answer given while
    // the facade's call is still running, would be turned away without it.
    awaitingAnswer_ = true;
    MobAdsNetwork* ads = MobAdsNetwork::instance.get();
    if (!ads) {
        engine::log::error("Rewarded video: there is no ads facade to ask");
        RewardFailed();
        return;
    }
    // The facade lives on across scenes: an answer for a scene that has gone does nothing.
    engine::Ref<RewardedVideoScript> self = this;
    ads->ShowRewardedAd(
        [self] {
            if (RewardedVideoScript* s = self.get()) s->RewardSuccessfull();
        },
        [self] {
            if (RewardedVideoScript* s = self.get()) s->RewardFailed();
        });
}

void RewardedVideoScript::RewardSuccessfull() {
    if (!awaitingAnswer_) {
        engine::log::error("Reward already given for this video");
        return;
    }
    // Cleared before the coins are paid, so that a repeated answer stops at the test above and one
    // request pays once.
    awaitingAnswer_ = false;
    hide(videoAdPopUp);
    if (CoinSystem* wallet = CoinSystem::instance.get())
        wallet->AddCoins(kAward);
    else
        engine::log::error("Rewarded video: there is no wallet to pay into");
    show(videoAdButton);
    hide(notEnoughCoinsPopup);
    report(analyticsAdsEvents::RewardCompleted, "Rewarded Ad Completed");
}

void RewardedVideoScript::RewardFailed() {
    if (!awaitingAnswer_) {
        engine::log::error("Rewarded video answered already");
        return;
    }
    // Shares the flag with RewardSuccessfull, so a failure reported after a success cannot open
    // the not-available popup.
    awaitingAnswer_ = false;
    engine::log::info("Rewarded Video Failed");
    hide(videoAdPopUp);
    show(RewardedVideoNotAvailablePopUp);
    hide(notEnoughCoinsPopup);
    report(analyticsAdsEvents::RewardedAdFail, "Reward Ad Fail");
}

// Picks a random point within the limits, at the depth the button started with. The result is only
// stored in newPosition_; the button is not moved here.
void RewardedVideoScript::GetNewPosition() {
    const float x = engine::Random::range(minX, maxX);
    const float y = engine::Random::range(minY, maxY);
    newPosition_ = {x, y, currentPosition_.z};
}

void RewardedVideoScript::DragStatus(bool) {
}

void RewardedVideoScript::contract(const RewardedVideoScript& self, engine::SceneContract& need) {
    need.set(self.videoAdButton, "videoAdButton");
    need.set(self.NoInternetPopUp, "NoInternetPopUp");
    need.set(self.RewardedVideoNotAvailablePopUp, "RewardedVideoNotAvailablePopUp");
    need.set(self.notEnoughCoinsPopup, "notEnoughCoinsPopup");
    need.set(self.purchaseConfirmationPopup, "purchaseConfirmationPopup");
    need.set(self.videoAdPopUp, "videoAdPopUp");
    need.set(self.hintPopup, "hintPopup");
    need.set(self.gameSelection, "gameSelection");
    need.set(self.purchaseCoinButton, "purchaseCoinButton");
    need.set(self.starParticlesUnlocking, "starParticlesUnlocking");
    // Equal limits pass, which pins that coordinate to a single value.
    need.require(self.minX <= self.maxX && self.minY <= self.maxY,
                 "\"minX\" up to \"maxX\" and \"minY\" up to \"maxY\"");
    need.single<RewardedVideoScript>();
    // A finished video pays into the scene's wallet.
    need.single<CoinSystem>();
}

} // namespace park
