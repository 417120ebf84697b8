/*
 * Maps the name of its object to one of four scene changes. A press that is not over the UI calls
 * Enter, which picks a member function by name, saves, plays the click and has the pick called
 * after kDelay. Enter has no UI check of its own, so a button can call it directly.
 */
#include "game/shell/MainSceneSelection.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "engine/ui/EventSystem.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/Navigation.h"

namespace park {

namespace {

constexpr float kDelay = 1.0f;

} // namespace

void MainSceneSelection::onPress() {
    // A finger on a button of the screen is the button's, not the building's behind it.
    if (engine::ui::EventSystem::isPointerOverUi()) return;
    Enter();
}

void MainSceneSelection::Enter() {
    // Names must match exactly, case included: the object is "Dress up", while the catalogue's
    // scene is "Dress Up".
    const std::string& name = object().name();
    void (MainSceneSelection::*later)() = nullptr;
    if (name == "Rides")
        later = &MainSceneSelection::next;
    else if (name == "PoolParty")
        later = &MainSceneSelection::next1;
    else if (name == "HitandWin")
        later = &MainSceneSelection::next2;
    else if (name == "Dress up")
        later = &MainSceneSelection::next3;
    // An unknown name ends here, before anything is saved or played.
    if (!later) return;
    navigation::saveSceneIfAny();
    navigation::playClick();
    callLater(later, kDelay);
}

// The numbers here and below are catalogue positions: 9 "Rides Menu", 8 "Pool Party", 3 "Hit &
// Win", 11 "Dress Up".
void MainSceneSelection::next() {
    LoadingScene::LoadScene(9);
}

void MainSceneSelection::next1() {
    LoadingScene::LoadScene(8);
}

void MainSceneSelection::next2() {
    LoadingScene::LoadScene(3);
}

void MainSceneSelection::next3() {
    LoadingScene::LoadScene(11);
}

void MainSceneSelection::contract(const MainSceneSelection& self, engine::SceneContract& need) {
    need.component<engine::Collider>("a collider to be pressed on");
    const std::string& name = self.object().name();
    // Repeats the names Enter compares, so a new building has to be added in both places.
    need.require(name == "Rides" || name == "PoolParty" || name == "HitandWin" ||
                     name == "Dress up",
                 "an object named \"Rides\", \"PoolParty\", \"HitandWin\" or \"Dress up\"");
}

} // namespace park
