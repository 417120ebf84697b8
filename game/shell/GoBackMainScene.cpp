/*
 * Plays the click on a press and starts the way to the main scene a second later, saving first in
 * two scenes only.
 */
#include "game/shell/GoBackMainScene.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/Navigation.h"

namespace park {

void GoBackMainScene::onPress() {
    engine::log::info("Pressed");
    const std::string& scene = engine::SceneManager::get().activeSceneName();
    // Compared by exact scene name, so renaming either scene without changing this line would drop
    // its save.
    if (scene == "Pool Party" || scene == "Dress Up") navigation::saveSceneIfAny();
    navigation::playClick();
    callLater(&GoBackMainScene::next, 1.0f);
}

void GoBackMainScene::next() {
    // 5 is "Main Scene" in LoadingScene's catalogue.
    LoadingScene::LoadScene(5);
}

void GoBackMainScene::contract(const GoBackMainScene&, engine::SceneContract& need) {
    need.component<engine::Collider>("a collider to be pressed on");
}

} // namespace park
