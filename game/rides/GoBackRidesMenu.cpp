/*
 * Handles a ride's back press in two steps: saving and the click happen at once, and next changes
 * the scene a second later.
 */
#include "game/rides/GoBackRidesMenu.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/Navigation.h"

namespace park {

namespace {

// The rides menu's number as LoadingScene::LoadScene takes it; the two must stay in step.
constexpr int kRidesMenu = 9;

} // namespace

void GoBackRidesMenu::onPress() {
    navigation::saveSceneIfAny();
    navigation::playClick();
    callLater(&GoBackRidesMenu::next, 1.0f);
}

void GoBackRidesMenu::next() {
    LoadingScene::LoadScene(kRidesMenu);
}

void GoBackRidesMenu::contract(const GoBackRidesMenu&, engine::SceneContract& need) {
    need.component<engine::Collider>("a collider to be pressed on");
}

} // namespace park
