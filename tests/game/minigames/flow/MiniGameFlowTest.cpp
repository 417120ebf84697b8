/*
 * Checks the steps that mini-games share around their end: the looping celebration, the win's pay,
 * the fail report, and leaving or retrying. The fixture joins a test world to a wallet, a timer
 * object and three particle bursts, and the tests read results from saved coins, recorded
 * analytics events, the log and the requested scene. `LoadingScene::SceneNumber` and
 * `MiniGameSelection::backSceneLoadingIndex` are class-wide, so the leaving test sets both before
 * each case.
 */
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/GamePlayButtonStatus.h"
#include "game/minigames/carousel/MiniGameSelection.h"
#include "game/minigames/flow/MiniGameFlow.h"
#include "game/shell/LoadingScene.h"
#include "tests/game/economy/EconomyFixture.h"

using namespace parktest;
using park::LoadingScene;
using park::MiniGameSelection;
namespace minigame = park::minigame;

namespace {

// A mini-game scene's wallet, its celebration timer and three bursts that count their plays.
struct MiniGameFlowTest : ::testing::Test, Economy {
    SceneObject* timer = nullptr;
    std::vector<ParticleSystem*> bursts;
    // Refers to the same three systems as `bursts`: this list is handed to `celebrate`, the raw
    // pointers are for looking at them.
    minigame::Particles particles;

    MiniGameFlowTest() {
        tw->module<SceneManager>().setBuildList({"LoadingScene", "Main Scene", "BurgerGame"},
                                                "BurgerGame");
        addWallet();
        timer = &tw.object("Obj Destroyer");
        // The celebration moves the timer to x 0, so starting at 3 makes that visible, and -7
        // shows that y is left alone.
        timer->transform().setLocalPosition({3, -7, 0});
        for (int i = 0; i < 3; ++i) {
            auto& p = inactive<ParticleSystem>(tw.object("Confetti " + std::to_string(i)),
                                               [](ParticleSystem& s) {
                                                   // Without this a burst could play by itself and be
                                                   // taken for one the celebration started.
                                                   s.playOnAwake = false;
                                                   s.burst = 5;
                                               });
            bursts.push_back(&p);
            particles.emplace_back(&p);
        }
        tw.frame();
    }

    // Which bursts are playing, as a string of 0/1 per system.
    std::string playing() const {
        std::string s;
        for (const ParticleSystem* p : bursts)
            s += p->isPlaying() ? '1' : '0';
        return s;
    }
    void stopAll() {
        for (ParticleSystem* p : bursts)
            p->stop();
    }
    int errors(std::string_view text) {
        int n = 0;
        for (const auto& l : tw.logs().lines())
            if (l.level == log::Level::Error && l.text.find(text) != std::string::npos) ++n;
        return n;
    }
};

} // namespace

TEST_F(MiniGameFlowTest, TheCelebrationPlaysEachBurstOnItsBeatAndStartsAgain) {
    minigame::celebrate(tw.world(), particles, "Obj Destroyer");
    // Bursts at 0.2 s, 1.2 s and 3.0 s, then 2 s of quiet, then again from 5.2 s (each tween
    // starts a frame after the one before it ends, so the beats drift by a frame each).
    const struct {
        double at;
        const char* started; // which burst has just started, as 0/1 per system
    } beats[] = {{0.15, "000"}, {0.3, "100"},  {1.15, "000"}, {1.3, "010"}, {2.95, "000"},
                 {3.1, "001"},  {5.15, "000"}, {5.35, "100"}, {6.4, "010"}};
    // Beats are absolute times while `tw.seconds` takes a duration, so each wait is the
    // difference: from 1.15 to 1.3 it is 0.15 s.
    double now = 0;
    for (const auto& b : beats) {
        SCOPED_TRACE(b.at);
        // Stopping everything before the wait means that a 1 afterwards is a burst started within
        // it. The wait from 1.15 to 1.3 spans the beat at 1.2 and gives "010".
        stopAll();
        tw.seconds(b.at - now);
        now = b.at;
        EXPECT_EQ(playing(), b.started);
    }
    EXPECT_FLOAT_EQ(timer->transform().localPosition().x, 0.0f); // moved there in the first 0.2 s
    EXPECT_FLOAT_EQ(timer->transform().localPosition().y, -7.0f);
}

TEST_F(MiniGameFlowTest, NoCelebrationRunsWithoutItsFirstBurst) {
    minigame::Particles missing{Ref<ParticleSystem>(), bursts[1], bursts[2]};
    minigame::celebrate(tw.world(), missing, "Obj Destroyer");
    minigame::celebrate(tw.world(), {}, "Obj Destroyer");
    // Six seconds is longer than a full round of about 5.2 s, so any burst would have had its
    // turn.
    tw.seconds(6);
    EXPECT_EQ(playing(), "000");
    EXPECT_FLOAT_EQ(timer->transform().localPosition().x, 3.0f);
}

TEST_F(MiniGameFlowTest, TheCelebrationStopsWhenItsTimerOrItsSceneGoes) {
    minigame::celebrate(tw.world(), particles, "Obj Destroyer");
    tw.seconds(0.5);
    // At 0.5 s the first burst has played and the second, due at 1.2 s, has not, so the loop is
    // cut between beats.
    tw->destroyNow(timer);
    stopAll();
    tw.seconds(6);
    EXPECT_EQ(playing(), "000");

    // A new timer of the same name is not picked up by a loop that has ended.
    timer = &tw.object("Obj Destroyer");
    tw.seconds(6);
    EXPECT_EQ(playing(), "000");

    // The scene going takes the timer and the bursts with it; nothing runs on in the next one.
    minigame::celebrate(tw.world(), particles, "Obj Destroyer");
    tw.seconds(0.5);
    // The old bursts go with the scene, so their pointers must not be read from here on. That is
    // why the test ends by looking at the log and not at `playing()`.
    tw->resetScene("Main Scene", 1);
    tw.object("Obj Destroyer");
    tw.seconds(8);
    EXPECT_EQ(errors(""), 0);
}

TEST_F(MiniGameFlowTest, EachWinPaysFiftyThroughTheWalletAndReportsItsCompletion) {
    // Starting from 120, the first win gives 170 and the second 220, while the label shows the
    // single gain of 50 both times.
    prefs().setInt("Coins", 120);
    for (int win = 1; win <= 2; ++win) {
        minigame::payWin("Mini Game Burger Completed ");
        EXPECT_EQ(prefs().getInt("Coins", 0), 120 + 50 * win);
        EXPECT_EQ(coinsText->text, std::to_string(120 + 50 * win));
        EXPECT_TRUE(label->object().activeSelf());
        EXPECT_EQ(label->text, "+50");
    }
    ASSERT_EQ(analytics.events().size(), 2u);
    EXPECT_EQ(analytics.events()[0].name, "MiniGame");
    EXPECT_EQ(analytics.events()[0].parameters,
              (analytics::Parameters{{"GameCompleted", "Mini Game Burger Completed "}}));
}

TEST_F(MiniGameFlowTest, AWinWithoutAWalletPaysNothingAndSaysSo) {
    tw->destroyNow(&wallet->object());
    tw.frame();
    minigame::payWin("Mini Game Bomb Completed ");
    EXPECT_EQ(prefs().getInt("Coins", 0), 0);
    EXPECT_EQ(errors("no wallet"), 1);
    EXPECT_EQ(analytics.events().size(), 1u); // the completion is still reported
}

TEST_F(MiniGameFlowTest, AFailIsReported) {
    minigame::reportFail("Mini Game Burger Fail");
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(analytics.events()[0].parameters,
              (analytics::Parameters{{"GameFailed", "Mini Game Burger Fail"}}));
}

TEST_F(MiniGameFlowTest, AFailAsksTheAdsForOneInterstitial) {
    addFacade();
    // Emptying the journal leaves only what the fail itself asks for to be counted.
    adServices().journal().clear();
    minigame::reportFail("Mini Game Burger Fail");
    EXPECT_EQ(adServices().journal().count("show", ads::AdKind::Interstitial), 1);
}

TEST_F(MiniGameFlowTest, LeavingAndRetryingRestoreTimeAndLoadTheRightScene) {
    // A negative index falls back to scene 5, but 0 must be kept as a real scene. A retry loads
    // the scene it is given, 12, and ignores the 9 stored for going back.
    const struct {
        const char* what;
        int back; // backSceneLoadingIndex
        bool retry;
        int expected;
    } cases[] = {
        {"continue to the rides menu", 9, false, 9},
        {"home to the square", 5, false, 5},
        {"back to the swing (0 is a scene)", 0, false, 0},
        {"opened without the carousel", -1, false, 5},
        {"retry", 9, true, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MiniGameSelection::backSceneLoadingIndex = c.back;
        // 99 and a stopped clock match no expected result, so a call that left either untouched
        // would fail the checks.
        LoadingScene::SceneNumber = 99;
        Time::setScale(0.0f);
        if (c.retry)
            minigame::retry(12, "Mini Game Burger Again");
        else
            minigame::leave(tw.world());
        EXPECT_EQ(Time::scale(), 1.0f);
        EXPECT_EQ(LoadingScene::SceneNumber, c.expected);
        EXPECT_EQ(tw->module<SceneManager>().requestedScene(), "LoadingScene");
        EXPECT_EQ(MiniGameSelection::backSceneLoadingIndex, c.back); // leaving keeps it
    }
    // One event for five cases: the retry reports itself and the four ways of leaving report
    // nothing.
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(analytics.events()[0].parameters,
              (analytics::Parameters{{"PlayingAgain", "Mini Game Burger Again"}}));
}

TEST_F(MiniGameFlowTest, GamePlaySettingsShowsThePanelOfAnActiveStatusOnly) {
    SceneObject& panel = tw.object("Buttons");
    panel.setActive(false);
    minigame::GamePlaySettings(tw.world()); // none: nothing
    EXPECT_FALSE(panel.activeSelf());

    SceneObject& holder = tw.object("Status");
    auto& status = holder.addComponent<park::GamePlayButtonStatus>();
    status.buttonPanel = &panel;
    holder.setActive(false);
    minigame::GamePlaySettings(tw.world());
    EXPECT_FALSE(panel.activeSelf());

    holder.setActive(true);
    // The holder is active now but the component is disabled. With the inactive holder above, this
    // shows that both have to be on before the panel appears.
    status.setEnabled(false);
    minigame::GamePlaySettings(tw.world());
    EXPECT_FALSE(panel.activeSelf());

    status.setEnabled(true);
    minigame::GamePlaySettings(tw.world());
    EXPECT_TRUE(panel.activeSelf());

    // Leaving shows it too.
    panel.setActive(false);
    minigame::leave(tw.world());
    EXPECT_TRUE(panel.activeSelf());
}
