#include "game/register.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Registry.h"
#include "game/shell/BackButtonScript.h"
#include "game/shell/BacktoMainMenu.h"
#include "game/shell/DoorScripts.h"
#include "game/shell/GoBackMainScene.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/MainSceneSelection.h"
#include "game/shell/Navigate.h"
#include "game/shell/SelectionScene.h"

namespace park {

// The folder of the loading screen, menus, splash and exit, hub navigation and screen utilities.
void registerShell() {
    using engine::Registry;
    Registry::add<LoadingScene>();
    Registry::add<Navigate>();
    Registry::add<MainSceneSelection>();
    Registry::add<GoBackMainScene>();
    Registry::add<BacktoMainMenu>();
    Registry::add<BackButtonScript>();
    Registry::add<SelectionScene>();
    Registry::add<DoorScripts>();

    // Button actions that scenes bind by name.
    engine::AnimationEvents::add<Navigate>("Play", &Navigate::Play);
    engine::AnimationEvents::add<BacktoMainMenu>("LoadMainMenu", &BacktoMainMenu::LoadMainMenu);
    engine::AnimationEvents::add<DoorScripts>("GoToNextScene", &DoorScripts::GoToNextScene);
}

} // namespace park
