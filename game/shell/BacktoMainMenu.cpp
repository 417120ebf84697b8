/*
 * Hooks a button's click at start and, on a click, saves the scene and goes to the menu through
 * the loading screen.
 */
#include "game/shell/BacktoMainMenu.h"

#include "engine/scene/SceneContract.h"
#include "engine/ui/Button.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/Navigation.h"

namespace park {

void BacktoMainMenu::onStart() {
    if (auto* button = object().getComponent<engine::ui::Button>())
        button->clicked.add(this, &BacktoMainMenu::LoadMainMenu);
}

void BacktoMainMenu::LoadMainMenu() {
    navigation::saveSceneIfAny();
    // 4 is the position of "Main Menu" in LoadingScene's catalogue.
    LoadingScene::LoadScene(4);
}

void BacktoMainMenu::contract(const BacktoMainMenu&, engine::SceneContract& need) {
    need.component<engine::ui::Button>("a Button whose click leads to the menu");
}

} // namespace park
