/*
 * Checks where the end buttons of the two stall games lead. The first test asks the routing
 * function directly, and the second presses real button objects in a scene of the given name. A
 * press should store the target number in LoadingScene and request the loading screen, or log an
 * error when no route exists.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "game/minigames/hitandwin/HitAndWinNavigation.h"
#include "game/shell/LoadingScene.h"
#include "tests/game/kits/CameraKit.h"

using namespace parktest;
using park::HitAndWinNavigation;
using park::LoadingScene;

// The route depends on scene and button name together, with case respected. No route is an empty
// optional, since 0 is a real target.
TEST(HitAndWinNavigation, EachStallSendsItsButtonsToTheirScenesAndNothingElseLeadsAnywhere) {
    const struct {
        const char* scene;
        const char* button;
        std::optional<int> to;
    } cases[] = {
        {"Hit & Win", "restart", 3},   {"Hit & Win", "forward", 5},   {"Hammer Hit", "restart", 2},
        {"Hammer Hit", "forward", 0},  {"Hit & Win", "Restart", {}},  {"Hammer Hit", "back", {}},
        {"Main Scene", "restart", {}}, {"Main Scene", "forward", {}}, {"hammer hit", "forward", {}},
        {"", "restart", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HitAndWinNavigation::destination(c.scene, c.button), c.to)
            << c.scene << " / " << c.button;
}

namespace {

// A stall scene by its name, made before the view so that the view belongs to it.
struct InStall {
    InStall(harness::TestWorld& tw, const std::string& scene) {
        // Only three scenes are listed, so a target such as 5 is checked as a stored number and
        // not as a loaded scene.
        tw->module<SceneManager>().setBuildList({"Main Menu", "LoadingScene", scene}, "Main Menu");
        tw->resetScene(scene, 2);
    }
};

// The scene is reset before CameraKit is built, and both need tw from GameWorld, so the base order
// must stay.
struct EndButtons : GameWorld, InStall, CameraKit {
    SceneManager& scenes = tw->module<SceneManager>();
    std::string requested; // the scene asked for by the press, in its frame

    explicit EndButtons(const std::string& scene) : InStall(tw, scene), CameraKit(tw) {}

    void press(const std::string& name) {
        SceneObject& o = placeAt(tw, name, {3, -2});
        // The object's name picks the route, and the collider lets the touch at its centre reach
        // it.
        o.addComponent<BoxCollider>().setSize({2, 1});
        o.addComponent<HitAndWinNavigation>();
        tw.frame();
        tw.touchDown(0, px({3, -2}));
        tw.frame();
        requested = scenes.requestedScene();
        tw.touchUp(0);
        tw.frame();
    }
};

} // namespace

TEST(HitAndWinNavigation, APressLoadsTheButtonsSceneOnceThroughTheLoadingScreen) {
    const struct {
        const char* scene;
        const char* button;
        int to; // -1: nothing
    } cases[] = {
        {"Hammer Hit", "restart", 2}, {"Hammer Hit", "forward", 0},  {"Hit & Win", "restart", 3},
        {"Hit & Win", "forward", 5},  {"Main Scene", "forward", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " / " + c.button);
        EndButtons s(c.scene);
        // Clears the static left by the previous row, so -1 afterwards proves that the press
        // stored nothing.
        LoadingScene::SceneNumber = -1;
        s.press(c.button);
        EXPECT_EQ(LoadingScene::SceneNumber, c.to);
        EXPECT_EQ(s.requested, c.to >= 0 ? "LoadingScene" : "");
        EXPECT_EQ(s.tw.logs().containsError("leads nowhere"), c.to < 0);
        if (c.to >= 0) {
            EXPECT_EQ(LoadingScene::cameFrom(), c.scene);
        }
    }
}
