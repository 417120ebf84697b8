/*
 * Small helpers shared by the scenes that lead from one to another. Saving and the click sound do
 * nothing when their instance is absent, so callers need no check of their own.
 */
#include "game/shell/Navigation.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Soundsss.h"
#include "game/persistence/StateSaverAndLoader.h"

namespace park::navigation {

void saveSceneIfAny() {
    if (StateSaverAndLoader* saver = StateSaverAndLoader::instance.get()) saver->SaveTheState();
}

void playClick() {
    if (Soundsss* named = Soundsss::instance.get()) playEffect(named->sound1);
}

bool sceneInBuild(const std::string& name, const std::string& who) {
    // A negative index means the name is not in the build; index 0 is a valid scene.
    if (engine::SceneManager::get().buildIndexOf(name) >= 0) return true;
    engine::log::info("{}: scene \"{}\" is not in this build yet; staying here", who, name);
    return false;
}

} // namespace park::navigation
