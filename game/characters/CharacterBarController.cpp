#include "game/characters/CharacterBarController.h"

#include "engine/scene/SceneContract.h"

// Placeholder bodies; the behaviour lands with its own change.
namespace park {

void CharacterBarController::OpenPanel() {
}
void CharacterBarController::ClosePanel() {
}
void CharacterBarController::PanelButtonFunction() {
}
int CharacterBarController::FindTheNearestChild_WithoutParent(engine::Transform&) {
    return 0;
}
int CharacterBarController::FindTheNearestChildPoint(engine::Transform&) {
    return 0;
}
void CharacterBarController::CalculatePositionsData() {
}
void CharacterBarController::SetPanelRelatedSettings() {
}
void CharacterBarController::OnTouchBegin(engine::vec3) {
}
void CharacterBarController::OnTouchMoved() {
}
void CharacterBarController::OnTouchEnded() {
}
void CharacterBarController::onCreate() {
    instance = this;
}
void CharacterBarController::onStart() {
}
void CharacterBarController::onEnable() {
}
void CharacterBarController::onDisable() {
}
void CharacterBarController::contract(const CharacterBarController&, engine::SceneContract& need) {
    need.single<CharacterBarController>();
}

} // namespace park
