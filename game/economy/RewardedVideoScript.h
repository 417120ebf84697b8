#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/minigames/carousel/MiniGameSelection.h"

namespace park {

// The coin popups of a scene and its floating video button: a rewarded video watched to the
// end pays 50 coins into the wallet. It also hosts the purchase confirmation and the
// not-enough-coins popups of the priced items, and opens the mini-game carousel.
// `instance` is the one that started last.
class RewardedVideoScript : public engine::Behaviour,
                            public engine::SceneInstance<RewardedVideoScript> {
    ENGINE_COMPONENT(RewardedVideoScript, engine::Behaviour)

    static constexpr int kAward = 50;

    engine::Ref<engine::SceneObject> videoAdButton;
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    float speed = 0.0f; // the button's float is authored as an animation; not read here
    engine::Ref<engine::SceneObject> NoInternetPopUp;
    engine::Ref<engine::SceneObject> RewardedVideoNotAvailablePopUp;
    engine::Ref<engine::SceneObject> notEnoughCoinsPopup;
    engine::Ref<engine::SceneObject> purchaseConfirmationPopup;
    engine::Ref<engine::SceneObject> videoAdPopUp;
    engine::Ref<engine::SceneObject> hintPopup;
    engine::Ref<engine::SceneObject> levelUnlockPopup;
    int coinsToAward = kAward; // authored; the award is always kAward
    engine::Ref<MiniGameSelection> gameSelection;
    engine::Ref<engine::ui::Button> purchaseCoinButton;
    engine::Ref<engine::ParticleSystem> starParticlesUnlocking;

    void onStart() override;

    // --- button actions ---------------------------------------------------------------------
    void VideoAdButtonPressed();
    void YesPressed();
    void NoPressed();
    void OkButtonPressedForRewardedVideoNotAvailable();
    void OKButtonPressedForNoInternet();
    void OpenMiniGameSelection();

    // --- called by priced items -------------------------------------------------------------
    void ActivatePurchasePopup();
    void ActivateNotEnoughPopup();

    void ShowRewardedAd();
    // The facade's answers. Each offer pays at most once: an answer for an offer already
    // answered (or none made) is logged and ignored.
    void RewardSuccessfull();
    void RewardFailed();
    void GetNewPosition();
    void DragStatus(bool state);

    const engine::vec3& currentPosition() const { return currentPosition_; }
    const engine::vec3& newPosition() const { return newPosition_; }

    static void resetStatics() { resetInstance(); }
    static void contract(const RewardedVideoScript& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("videoAdButton", &RewardedVideoScript::videoAdButton);
        v("minX", &RewardedVideoScript::minX);
        v("maxX", &RewardedVideoScript::maxX);
        v("minY", &RewardedVideoScript::minY);
        v("maxY", &RewardedVideoScript::maxY);
        v("speed", &RewardedVideoScript::speed);
        v("NoInternetPopUp", &RewardedVideoScript::NoInternetPopUp);
        v("RewardedVideoNotAvailablePopUp", &RewardedVideoScript::RewardedVideoNotAvailablePopUp);
        v("notEnoughCoinsPopup", &RewardedVideoScript::notEnoughCoinsPopup);
        v("purchaseConfirmationPopup", &RewardedVideoScript::purchaseConfirmationPopup);
        v("videoAdPopUp", &RewardedVideoScript::videoAdPopUp);
        v("hintPopup", &RewardedVideoScript::hintPopup);
        v("levelUnlockPopup", &RewardedVideoScript::levelUnlockPopup);
        v("coinsToAward", &RewardedVideoScript::coinsToAward);
        v("gameSelection", &RewardedVideoScript::gameSelection);
        v("purchaseCoinButton", &RewardedVideoScript::purchaseCoinButton);
        v("starParticlesUnlocking", &RewardedVideoScript::starParticlesUnlocking);
    }

private:
    engine::vec3 currentPosition_{0.0f};
    engine::vec3 newPosition_{0.0f};
    // An offer sent to the facade and not yet answered.
    bool awaitingAnswer_ = false;
};

} // namespace park
