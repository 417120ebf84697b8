#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonAction.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/audio/Soundsss.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "game/shell/BackButtonScript.h"
#include "game/shell/BacktoMainMenu.h"
#include "game/shell/DoorScripts.h"
#include "game/shell/GoBackMainScene.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/MainSceneSelection.h"
#include "game/shell/Navigate.h"
#include "tests/game/GameFixture.h"

using namespace parktest;
using park::LoadingScene;

namespace {

struct Named {
    Named(harness::TestWorld& tw, const std::string& scene) {
        tw->module<SceneManager>().setBuildList(
            {"Main Menu", "LoadingScene", "Main Scene", "Pool Party", "Changing Room"},
            "Main Scene");
        tw->resetScene(scene, 3);
    }
};

// A hub scene with its sounds (the named sounds' sound1 is "click") and, unless told, a saver.
struct Hub : GameWorld, Named, CameraKit, SoundsKit, MoverKit {
    SceneManager& scenes = tw->module<SceneManager>();

    explicit Hub(const std::string& scene = "Main Scene", bool withSaver = true)
        : Named(tw, scene), CameraKit(tw), SoundsKit(tw), MoverKit(tw, *this) {
        sounds->object().addComponent<park::Soundsss>().sound1 = "click";
        addDispatcher(tw);
        addMover();
        if (withSaver) tw.object("State Saver").addComponent<park::StateSaverAndLoader>();
        tw.frame();
    }

    int saves() { return count("State is Saving,..."); }
    // Steps frames for up to `seconds` until a scene change is asked for; which one.
    std::string requestWithin(double seconds) {
        for (int n = 0; n < static_cast<int>(seconds * 60.0) + 1; ++n) {
            tw.frame();
            if (!scenes.requestedScene().empty()) return scenes.requestedScene();
        }
        return {};
    }
    int count(std::string_view text) {
        int n = 0;
        for (const auto& l : tw.logs().lines())
            if (l.text.find(text) != std::string::npos) ++n;
        return n;
    }
    bool anyError() {
        for (const auto& l : tw.logs().lines())
            if (l.level == log::Level::Error) return true;
        return false;
    }
    SceneObject& pressable(const std::string& name, vec2 where) {
        SceneObject& o = at(name, where);
        o.addComponent<BoxCollider>();
        return o;
    }
};

} // namespace

TEST(NavigationTest, EachBuildingSavesClicksAndASecondLaterOpensItsScene) {
    const struct {
        const char* building;
        int number;
    } cases[] = {{"Rides", 9}, {"PoolParty", 8}, {"HitandWin", 3}, {"Dress up", 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.building);
        Hub hub;
        auto& b = hub.pressable(c.building, {2, 0}).addComponent<park::MainSceneSelection>();
        b.onPress();
        EXPECT_EQ(hub.saves(), 1);
        EXPECT_EQ(hub.audio().countPlays("click"), 1);
        EXPECT_EQ(hub.requestWithin(0.95), "");
        EXPECT_EQ(hub.requestWithin(0.1), "LoadingScene");
        EXPECT_EQ(LoadingScene::SceneNumber, c.number);
    }
}

// A finger on a button of the screen over a building (the games button over the pool party at
// the square's left end) is the button's: the building stays; a finger on the building itself,
// or its door's button asking it, goes in.
TEST(NavigationTest, ABuildingUnderAScreenButtonIsNotEnteredByTheButtonsPress) {
    Hub hub;
    SceneObject& building = hub.pressable("PoolParty", {2, 0});
    building.getComponent<BoxCollider>()->setSize({4, 4});
    auto& entry = building.addComponent<park::MainSceneSelection>();
    SceneObject& canvas = hub.tw.object("Canvas");
    canvas.addComponent<ui::Canvas>();
    SceneObject& button = hub.tw.object("Games Button", &canvas.transform());
    button.addComponent<ui::UiRect>().size = {60, 60};
    button.addComponent<ui::Image>();
    button.transform().setLocalPosition(vec3(hub.px({3, 1}) - vec2(960, 540), 0.0f));
    hub.tw.frame();

    hub.tw.touchDown(0, hub.px({3, 1}));
    hub.tw.frame();
    hub.tw.touchUp(0);
    EXPECT_EQ(hub.requestWithin(1.2), "");
    EXPECT_EQ(hub.saves(), 0);

    hub.tw.touchDown(0, hub.px({1, -1}));
    hub.tw.frame();
    hub.tw.touchUp(0);
    EXPECT_EQ(hub.requestWithin(1.2), "LoadingScene");
    EXPECT_EQ(LoadingScene::SceneNumber, 8);

    LoadingScene::SceneNumber = -1;
    entry.Enter();
    EXPECT_EQ(hub.requestWithin(1.2), "LoadingScene");
    EXPECT_EQ(LoadingScene::SceneNumber, 8);
}

TEST(NavigationTest, ABuildingOfAnotherNameDoesNothing) {
    Hub hub;
    hub.pressable("Kiosk", {2, 0}).addComponent<park::MainSceneSelection>().onPress();
    hub.tw.seconds(1.5);
    EXPECT_EQ(hub.saves(), 0);
    EXPECT_EQ(hub.audio().countPlays("click"), 0);
    EXPECT_TRUE(hub.scenes.requestedScene().empty());
}

TEST(NavigationTest, BackToTheSquareSavesOnlyThePoolPartyAndTheDressUpBooth) {
    for (const char* scene : {"Pool Party", "Rides Menu", "Dress Up"}) {
        SCOPED_TRACE(scene);
        Hub hub(scene);
        hub.pressable("Home", {-8, 4}).addComponent<park::GoBackMainScene>().onPress();
        EXPECT_EQ(hub.count("Pressed"), 1);
        EXPECT_EQ(hub.saves(), std::string(scene) == "Rides Menu" ? 0 : 1);
        EXPECT_EQ(hub.requestWithin(1.05), "LoadingScene");
        EXPECT_EQ(LoadingScene::SceneNumber, 5);
    }
}

TEST(NavigationTest, TheBackKeyPressedTwiceSavesAndLoadsOnce) {
    Hub hub("Pool Party");
    hub.tw.object("Back Key").addComponent<park::BackButtonScript>().goToSceneName = "Main Scene";
    hub.tw.backKey();
    hub.tw.frame();
    hub.tw.backKey();
    hub.tw.frames(3);
    EXPECT_EQ(hub.saves(), 1);
    EXPECT_EQ(hub.tw->scene().name(), "Pool Party"); // the file is not there: the load failed
    EXPECT_EQ(hub.count("scene \"Main Scene\" was not loaded"), 1);
}

TEST(NavigationTest, TheBackKeyToASceneNotBuiltYetStaysWithoutAnError) {
    Hub hub;
    hub.tw.object("Back Key").addComponent<park::BackButtonScript>().goToSceneName = "Rides Menu";
    hub.tw.backKey();
    hub.tw.frames(3);
    EXPECT_EQ(hub.saves(), 0);
    EXPECT_EQ(hub.count("is not in this build yet"), 1);
    EXPECT_FALSE(hub.anyError());
}

TEST(NavigationTest, BackToTheMenuSavesWhenThereIsASaver) {
    for (bool withSaver : {true, false}) {
        Hub hub("Main Scene", withSaver);
        SceneObject& home = hub.tw.object("Home Button");
        auto& button = home.addComponent<engine::ui::Button>();
        home.addComponent<park::BacktoMainMenu>();
        hub.tw.frame();
        button.click();
        EXPECT_EQ(hub.saves(), withSaver ? 1 : 0);
        EXPECT_EQ(LoadingScene::SceneNumber, 4);
        EXPECT_EQ(hub.scenes.requestedScene(), "LoadingScene");
    }
}

TEST(NavigationTest, AButtonActionCallsTheNamedMethodOfItsTarget) {
    Hub hub;
    SceneObject& menu = hub.tw.object("Menu");
    menu.addComponent<park::Navigate>();
    SceneObject& play = hub.tw.object("Play");
    auto& button = play.addComponent<engine::ui::Button>();
    auto& action = play.addComponent<engine::ui::ButtonAction>();
    action.target = &menu;
    action.method = "Play";
    SceneObject& broken = hub.tw.object("Broken");
    auto& other = broken.addComponent<engine::ui::Button>();
    auto& wrong = broken.addComponent<engine::ui::ButtonAction>();
    wrong.target = &menu;
    wrong.method = "LoadMainMenu";
    hub.tw.frame();

    button.click();
    EXPECT_TRUE(park::Navigate::adschecking);
    hub.tw.seconds(1.05);
    EXPECT_EQ(LoadingScene::SceneNumber, 5);
    other.click();
    EXPECT_EQ(hub.count("no component of \"Menu\" takes \"LoadMainMenu\""), 1);
}

namespace {

// A door 2 wide and 3 high at x 4: the closed picture, the open one (its tap area the first),
// a second open tap area (the door leaf swung out to the right) and the way-through button.
struct Door : Hub {
    park::DoorScripts* door = nullptr;
    SceneObject* closed = nullptr;
    SceneObject* open = nullptr;
    engine::ui::Button* next = nullptr;

    Door() : Hub("Pool Party") {
        closed = &pressable("Closed", {4, 0});
        closed->getComponent<BoxCollider>()->setSize({2, 3});
        open = &pressable("Open", {4, 0});
        open->getComponent<BoxCollider>()->setSize({2, 3});
        SceneObject& leaf = pressable("Leaf", {5.5f, 0});
        leaf.getComponent<BoxCollider>()->setSize({1, 3});
        SceneObject& through = tw.object("Go In");
        next = &through.addComponent<engine::ui::Button>();
        sounds->buttonClick = "click";
        door =
            &GameWorld::inactive<park::DoorScripts>(tw.object("Door"), [&](park::DoorScripts& d) {
                d.openDoor = {open->getComponent<BoxCollider>(), leaf.getComponent<BoxCollider>()};
                d.closeDoor = closed->getComponent<BoxCollider>();
                d.nextButton = next;
                d.nextSceneName = "Changing Room";
                d.openingSound = "open";
                d.closingSound = "close";
            });
        tw.frame();
    }
    void tapAt(vec2 w) { tap(w); }
};

} // namespace

TEST(DoorTest, TapsOpenAndCloseTheDoorAndTheButtonComesWithTheOpenDoor) {
    Door d;
    EXPECT_TRUE(d.door->isClosed());
    EXPECT_FALSE(d.open->activeSelf());
    EXPECT_FALSE(d.next->object().activeSelf());
    EXPECT_EQ(d.audio().countPlays("close"), 1);

    d.tapAt({-3, 0}); // elsewhere
    EXPECT_TRUE(d.door->isClosed());
    d.tapAt({4, 0.5f});
    EXPECT_FALSE(d.door->isClosed());
    EXPECT_TRUE(d.open->activeSelf());
    EXPECT_TRUE(d.next->object().activeSelf());
    EXPECT_EQ(d.audio().countPlays("open"), 1);
    d.tapAt({5.7f, 0}); // the swung-out leaf
    EXPECT_TRUE(d.door->isClosed());
    EXPECT_FALSE(d.next->object().activeSelf());

    // A ride that starts closes an open door.
    d.door->openTheDoor();
    d.door->lockTheDoor();
    EXPECT_TRUE(d.door->isClosed());
    EXPECT_FALSE(d.next->object().activeSelf());
}

TEST(DoorTest, ASwitchedOffTapAreaDoesNotOpenTheDoor) {
    // A ride that turns switches its gate's tap area off.
    Door d;
    d.closed->getComponent<BoxCollider>()->setEnabled(false);
    d.tapAt({4, 0.5f});
    EXPECT_TRUE(d.door->isClosed());
    EXPECT_FALSE(d.next->object().activeSelf());
    d.closed->getComponent<BoxCollider>()->setEnabled(true);
    d.tapAt({4, 0.5f});
    EXPECT_FALSE(d.door->isClosed());
}

TEST(DoorTest, GoingThroughSavesAndLoadsOnceHoweverOftenTheButtonIsPressed) {
    Door d;
    d.tapAt({4, 0});
    d.next->click();
    d.next->click();
    EXPECT_EQ(d.saves(), 1);
    EXPECT_EQ(d.audio().countPlays("click"), 1);
    EXPECT_EQ(d.requestWithin(0.95), "");
    EXPECT_EQ(d.requestWithin(0.1), "Changing Room");
    EXPECT_EQ(d.scenes.requestCount(), 1);
}
