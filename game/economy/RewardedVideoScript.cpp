#include "game/economy/RewardedVideoScript.h"

#include "engine/scene/SceneContract.h"
#include "game/minigames/carousel/MiniGameSelection.h"

namespace park {

void RewardedVideoScript::onStart() {
}
void RewardedVideoScript::VideoAdButtonPressed() {
}
void RewardedVideoScript::YesPressed() {
}
void RewardedVideoScript::NoPressed() {
}
void RewardedVideoScript::OkButtonPressedForRewardedVideoNotAvailable() {
}
void RewardedVideoScript::OKButtonPressedForNoInternet() {
}
void RewardedVideoScript::OpenMiniGameSelection() {
}
void RewardedVideoScript::ActivatePurchasePopup() {
}
void RewardedVideoScript::ActivateNotEnoughPopup() {
}
void RewardedVideoScript::ShowRewardedAd() {
}
void RewardedVideoScript::RewardSuccessfull() {
}
void RewardedVideoScript::RewardFailed() {
}
void RewardedVideoScript::GetNewPosition() {
}
void RewardedVideoScript::DragStatus(bool) {
}
void RewardedVideoScript::contract(const RewardedVideoScript&, engine::SceneContract&) {
}

} // namespace park
