#include "game/register.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Registry.h"
#include "game/economy/CoinSystem.h"
#include "game/economy/RewardedVideoScript.h"
#include "game/economy/UnlockingItems.h"

namespace park {

// The folder of the coin wallet, coin-priced items and video rewards.
void registerEconomy() {
    using engine::AnimationEvents;
    using engine::Registry;
    Registry::add<CoinSystem>();
    Registry::add<RewardedVideoScript>();
    Registry::add<UnlockingItems>();

    // Button actions that scenes bind by name.
    AnimationEvents::add<CoinSystem>("TestingPurchase", &CoinSystem::TestingPurchase);
    using R = RewardedVideoScript;
    AnimationEvents::add<R>("VideoAdButtonPressed", &R::VideoAdButtonPressed);
    AnimationEvents::add<R>("YesPressed", &R::YesPressed);
    AnimationEvents::add<R>("NoPressed", &R::NoPressed);
    AnimationEvents::add<R>("OkButtonPressedForRewardedVideoNotAvailable",
                            &R::OkButtonPressedForRewardedVideoNotAvailable);
    AnimationEvents::add<R>("OKButtonPressedForNoInternet", &R::OKButtonPressedForNoInternet);
    AnimationEvents::add<R>("OpenMiniGameSelection", &R::OpenMiniGameSelection);
    // The video button's float, authored as a clip, asks for its next point.
    AnimationEvents::add<R>("GetNewPosition", &R::GetNewPosition);
    AnimationEvents::add<R>("DragStatus", &R::DragStatus);
}

} // namespace park
