#include "game/minigames/carousel/MiniGameSelection.h"

#include "engine/scene/SceneContract.h"

namespace park {

void MiniGameSelection::NextBackBtnClicked(bool) {
}
void MiniGameSelection::ActivatePanel() {
}
void MiniGameSelection::ClosePanel() {
}
void MiniGameSelection::GameIconClicked(int) {
}
void MiniGameSelection::LoadSelectedGame(int) {
}
void MiniGameSelection::onPress() {
}
std::optional<int> MiniGameSelection::sceneNumberOfGame(int) {
    return std::nullopt;
}
std::optional<int> MiniGameSelection::returnNumberOf(std::string_view) {
    return std::nullopt;
}
void MiniGameSelection::rememberCurrentScene() {
}
void MiniGameSelection::play(const std::string&) {
}
void MiniGameSelection::continueTappedLoad() {
}
void MiniGameSelection::contract(const MiniGameSelection&, engine::SceneContract&) {
}

} // namespace park
