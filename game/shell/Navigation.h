#pragma once

#include <string>

namespace park::navigation {

// Saves the scene when it has a saver; whoever leaves a pretend-play scene calls this first.
void saveSceneIfAny();
// The button sound of the hub (the named sounds' sound1) on the effect player.
void playClick();
// Whether the build has a scene of this name; a missing one is logged, naming `who`.
bool sceneInBuild(const std::string& name, const std::string& who);

} // namespace park::navigation
