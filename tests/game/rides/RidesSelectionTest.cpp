/*
 * Presses buildings in the rides menu and checks which scene number is stored and whether the
 * loading scene is asked for. A building's object name decides where it leads, and a lock on it
 * turns the press into a purchase offer until it is bought. The last test runs the scene check
 * alone, without a press.
 */
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneManager.h"
#include "game/economy/UnlockingItems.h"
#include "game/rides/RidesSelection.h"
#include "game/shell/LoadingScene.h"
#include "tests/game/rides/RidesFixture.h"

using namespace parktest;
using park::LoadingScene;

namespace {

struct RidesMenuTest : RidesTest {
    SceneManager& scenes = tw->module<SceneManager>();

    RidesMenuTest() {
        scenes.setBuildList({"Main Menu", "LoadingScene", "Rides Menu"}, "Main Menu");
    }

    // A building at (2, 0), pressed and released where the finger went down or elsewhere.
    void pressAndRelease(vec2 releaseAt) {
        tw.touchDown(0, px({2, 0}));
        tw.frame();
        tw.touchMove(0, px(releaseAt));
        tw.frame();
        tw.touchUp(0, px(releaseAt));
        tw.frame();
    }
    // Counts the log lines that equal the text exactly, adding 1 for each match; lines that merely
    // contain it don't count.
    int lines(std::string_view text) {
        int n = 0;
        for (const auto& l : tw.logs().lines())
            n += l.text == text;
        return n;
    }
};

} // namespace

TEST_F(RidesMenuTest, EachBuildingOpensItsRideOnRelease) {
    // The names must match to the letter: "FerrisWheel" opens scene 1, while "Ferris Wheel" with a
    // space opens none. The booth only writes a log line.
    const struct {
        const char* building;
        int scene; // -1: none
        int tickets;
    } cases[] = {{"FerrisWheel", 1, 0},   {"Chair Swing", 0, 0},     {"Merrygo Round", 6, 0},
                 {"Pirate Boat", 7, 0},   {"Roller Coaster", 10, 0}, {"Tickets Booth", -1, 1},
                 {"Ferris Wheel", -1, 0}, {"Kiosk", -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.building);
        // The number is static and outlives a building, so it is set back to -1; otherwise a row
        // that opens nothing would find the last ride's number.
        LoadingScene::SceneNumber = -1;
        SceneObject& building = placeAt(tw, c.building, {2, 0});
        // Two units wide around (2, 0), it reaches from x = 1 to 3, so a release at (6, 3) is well
        // outside.
        building.addComponent<BoxCollider>().setSize({2, 2});
        building.addComponent<park::RidesSelection>();
        tw.frame();
        // Lifted off the building: the release still belongs to it.
        pressAndRelease({6, 3});
        EXPECT_EQ(LoadingScene::SceneNumber, c.scene);
        EXPECT_EQ(scenes.requestedScene(), c.scene >= 0 ? "LoadingScene" : "");
        EXPECT_EQ(lines("Tickets"), c.tickets);
        tw->destroyNow(&building);
        // The request must be gone before the next row: the booth, right after the coaster,
        // expects none. The log is emptied too, as lines() counts all of it.
        tw.frames(3);
        tw.logs().clear();
    }
}

TEST_F(RidesMenuTest, ALockedRideOffersItsPurchaseAndOpensOnceBought) {
    SceneObject& building = placeAt(tw, "Pirate Boat", {2, 0});
    building.addComponent<BoxCollider>().setSize({2, 2});
    auto& lock = building.addComponent<park::UnlockingItems>();
    lock.priceForUnlock = 300;
    building.addComponent<park::RidesSelection>();
    tw.frame();
    LoadingScene::SceneNumber = -1;
    pressAndRelease({2, 0});
    EXPECT_EQ(lines("I Want Purchase This Item"), 1);
    EXPECT_EQ(LoadingScene::SceneNumber, -1);
    EXPECT_EQ(scenes.requestedScene(), "");
    lock.isItemUnlocked = true; // as the purchase leaves it
    pressAndRelease({2, 0});
    // Still 1: the count includes the offer from the first press, so the second press made no new
    // one.
    EXPECT_EQ(lines("I Want Purchase This Item"), 1);
    EXPECT_EQ(LoadingScene::SceneNumber, 7);
}

// A ride is bought by a tap on its own collider: a lock that switched it off is refused.
TEST_F(RidesMenuTest, ALockThatWouldSwitchItsColliderOffIsRefusedByTheSceneCheck) {
    // The run with false shows that the same building passes this check when its collider stays
    // on, so the refusal comes from the flag alone.
    for (const bool switchesOwn : {false, true}) {
        SCOPED_TRACE(switchesOwn ? "switches it off" : "keeps it on");
        SceneObject& building = placeAt(tw, "Roller Coaster", {2, 0});
        auto& collider = building.addComponent<BoxCollider>();
        auto& lock = building.addComponent<park::UnlockingItems>();
        lock.priceForUnlock = 150;
        lock.myColliders = {&collider};
        lock.isUsingCollider = switchesOwn;
        building.addComponent<park::RidesSelection>();
        bool refused = false;
        for (const LoadIssue& i : checkContracts("Rides Menu", {&building}))
            refused = refused || i.message.find("isUsingCollider") != std::string::npos;
        EXPECT_EQ(refused, switchesOwn);
        tw->destroyNow(&building);
    }
}
