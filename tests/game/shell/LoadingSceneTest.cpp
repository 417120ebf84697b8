/*
 * Drives the loading screen frame by frame in a simulated world with fake ad networks, and checks
 * bar timing, label text, the scene asked for and which network shows a full-screen ad. A test
 * picks the target through the static LoadingScene::SceneNumber, builds a screen, then steps
 * frames until the scene manager holds a request. The target, the ad counter and the Navigate flag
 * are statics shared by successive screens, so the target must be set before the screen runs.
 */
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/input/MainScript.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/Navigate.h"
#include "tests/game/ads/AdsGameFixture.h"

using park::LoadingScene;
using park::Navigate;

namespace {

// Loading screens in the simulated ads world: each screen is one loading component with its bar,
// label and icon, as the scene "LoadingScene" has them.
struct LoadingTest : ::testing::Test, gametest::AdsWorld {
    park::MobAdsNetwork* ads = nullptr;
    engine::SceneManager& scenes = tw->module<engine::SceneManager>();

    LoadingTest() {
        // Scene numbers are not positions in this list: 8 leads to "Pool Party", at position 3,
        // and 5 to "Main Scene", at position 2. The number passed to resetScene does match the
        // position.
        scenes.setBuildList({"Main Menu", "LoadingScene", "Main Scene", "Pool Party"},
                            "Main Scene");
        tw->resetScene("Main Scene", 2);
        ads = &readyFacade();
    }

    struct Screen {
        LoadingScene* loading = nullptr;
        engine::ui::Image* bar = nullptr;
        engine::ui::Text* label = nullptr;
        engine::Transform* icon = nullptr;
    };

    // Without an icon, iconToMove stays null, which the offline test uses to check that a screen
    // loads with no icon to move.
    Screen screen(bool withIcon = true) {
        Screen s;
        engine::SceneObject& root = tw.object("Loading");
        s.bar = &tw.object("Bar", &root.transform()).addComponent<engine::ui::Image>();
        s.label = &tw.object("Label", &root.transform()).addComponent<engine::ui::Text>();
        if (withIcon) {
            s.icon = &tw.object("Icon", &root.transform()).transform();
            s.icon->setLocalPosition({0, 7, 3});
        }
        // The root stays inactive until the references and both end points are set, so the
        // component first becomes active with its fields filled in.
        root.setActive(false);
        s.loading = &root.addComponent<LoadingScene>();
        s.loading->LoadingBar = s.bar;
        s.loading->percentageText = s.label;
        s.loading->iconToMove = s.icon;
        s.loading->startingPosition = -400;
        s.loading->endingPosition = 400;
        root.setActive(true);
        return s;
    }

    // Frames until the screen asks for its next scene; how many it took.
    int untilItLoads(int limit = 200) {
        // Counts from the call, not from the screen's creation, so frames stepped earlier must be
        // added. A screen that never asks gives -1, which fails the callers' greater-than-zero
        // checks.
        for (int n = 1; n <= limit; ++n) {
            tw.frame();
            if (!scenes.requestedScene().empty()) return n;
        }
        return -1;
    }

    int shows() const {
        return primaryCount("show", Kind::Interstitial, "i1") +
               primaryCount("show", Kind::Interstitial, "i2") +
               primaryCount("show", Kind::Interstitial, "i3");
    }
    int secondaryShows() const { return secondaryCount("show", "v-interstitial"); }
};

} // namespace

TEST_F(LoadingTest, TheBarFillsInAboutOneAndAHalfSecondsThenTheTargetLoadsOnce) {
    LoadingScene::SceneNumber = 8;
    Screen s = screen();
    tw.frame();
    EXPECT_EQ(s.label->text, "LOADING AD");
    // One frame has already run, so 93 more make 94 in all: 1 / 0.65 is about 1.54 seconds, or
    // 92.3 frames at 60 a second, rounded up to 93, plus the one that acts.
    const int frames = untilItLoads();
    // 0.65 a second: full in the 93rd frame, acted on in the one after.
    EXPECT_EQ(frames, 93);
    EXPECT_FLOAT_EQ(s.bar->fillAmount(), 1.0f);
    EXPECT_EQ(scenes.requestedScene(), "Pool Party");
    EXPECT_EQ(infoLines("interstitial"), 1);
    EXPECT_EQ(infoLines(".....................Loading The Desired Scene....................."), 1);
    // The icon ends at endingPosition in x and keeps its y of 7, while its z goes from 3 to 0.
    EXPECT_EQ(s.icon->localPosition(), engine::vec3(400, 7, 0));
    tw.frame();
    EXPECT_EQ(LoadingScene::adscounter, 1);
}

TEST_F(LoadingTest, OfflineTheLabelSaysLoadingAndTheSceneLoadsAllTheSame) {
    tw->module<engine::Device>().setOffline(true);
    LoadingScene::SceneNumber = 5;
    Screen s = screen(false);
    tw.frame();
    EXPECT_EQ(s.label->text, "LOADING...");
    EXPECT_GT(untilItLoads(), 0);
    EXPECT_EQ(scenes.requestedScene(), "Main Scene");
}

TEST_F(LoadingTest, ALongFrameClampsTheBarAndTheLoadStartsOnTheNextFrameOnly) {
    LoadingScene::SceneNumber = 8;
    Screen s = screen();
    // Three seconds at 0.65 a second would give 1.95, so the fill must stop at 1.
    tw.setFrameTime(3.0f);
    tw.frame();
    EXPECT_FLOAT_EQ(s.bar->fillAmount(), 1.0f);
    EXPECT_TRUE(scenes.requestedScene().empty());
    tw.setFrameTime(engine::harness::TestWorld::kFrame);
    tw.frame();
    EXPECT_EQ(scenes.requestCount(), 1);
    // A further frame with the bar still full must not start the load again.
    tw.frame();
    EXPECT_EQ(infoLines(".....................Loading The Desired Scene....................."), 1);
}

TEST_F(LoadingTest, FullScreenAdsGoPrimaryPrimarySecondaryExceptRightAfterPlay) {
    std::vector<std::string> asked;
    for (int screenNo = 1; screenNo <= 7; ++screenNo) {
        // The fourth screen comes right after the menu's Play: no ad, no count.
        Navigate::adschecking = screenNo == 4;
        LoadingScene::SceneNumber = 5;
        // The show counts add up over the whole test, so each pass compares them with the values
        // taken before its screen.
        const int p = shows(), q = secondaryShows();
        Screen s = screen();
        ASSERT_GT(untilItLoads(), 0);
        tw.frames(2);
        asked.push_back(shows() > p ? "primary" : secondaryShows() > q ? "secondary" : "none");
        tw->destroyNow(&s.loading->object());
        // Whatever showed is closed before the next screen.
        tw.seconds(6);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"primary", "primary", "secondary", "none", "primary",
                                               "primary", "secondary"}));
    // Seven screens less the skipped fourth give 6. The skip leaves the rotation where it was, so
    // the fifth screen starts a new group of three.
    EXPECT_EQ(LoadingScene::adscounter, 6);
}

TEST_F(LoadingTest, ATouchDispatcherClearsTheNoAdFlag) {
    Navigate::adschecking = true;
    tw.object("Main").addComponent<park::MainScript>();
    EXPECT_FALSE(Navigate::adschecking);
}

TEST_F(LoadingTest, TheLastCallBeforeTheScreenStartsWins) {
    LoadingScene::LoadScene(8);
    LoadingScene::LoadScene(5);
    EXPECT_EQ(LoadingScene::SceneNumber, 5);
    EXPECT_EQ(scenes.requestedScene(), "LoadingScene");
    EXPECT_EQ(LoadingScene::cameFrom(), "Main Scene");
}

TEST_F(LoadingTest, ANumberWithoutASceneInThisBuildGoesBackWhereItCameFrom) {
    // 3 is a valid position in the build list, yet it still has no scene as a scene number.
    for (int number : {3, 9, 15, 16, -1, 99}) {
        SCOPED_TRACE(number);
        LoadingScene::LoadScene(number);
        tw.frame();
        tw->resetScene("LoadingScene", 1);
        screen();
        ASSERT_GT(untilItLoads(), 0);
        EXPECT_EQ(scenes.requestedScene(), "Main Scene");
        EXPECT_EQ(linesStartingWith("scene number " + std::to_string(number)), 1);
        // Back to the main scene, so that the next LoadScene again records it as the place to
        // return to.
        tw->resetScene("Main Scene", 2);
        tw.frames(2);
    }
}
