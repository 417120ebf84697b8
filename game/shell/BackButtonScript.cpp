#include "game/shell/BackButtonScript.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/Navigation.h"

namespace park {

void BackButtonScript::onUpdate() {
    if (!engine::Input::backDown() || stop) return;
    stop = true;
    // A target that is not built yet keeps the player here, unsaved and with nothing logged
    // as an error; the key works again once the scene exists.
    if (!navigation::sceneInBuild(goToSceneName, "the back key")) return;
    navigation::saveSceneIfAny();
    engine::SceneManager::get().loadSceneAsync(goToSceneName);
}

void BackButtonScript::contract(const BackButtonScript& self, engine::SceneContract& need) {
    need.require(!self.goToSceneName.empty(), "its setting \"goToSceneName\" set");
}

} // namespace park
