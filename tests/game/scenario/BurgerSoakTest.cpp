// A child let loose on the burger stand: random taps and drags anywhere, the tray slid about
// and now and then under a falling piece, the panels' buttons pressed when they come up. After
// every action the stand is won, failed or still playable (never both panels, never neither
// while the game is over), a fail has stopped time, the balance is 50 for each win seen and
// nothing else, and the log holds no error but the win's own line.

#include <random>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/minigames/burger/BurgerDrag.h"
#include "game/minigames/burger/DestroyObjects.h"
#include "tests/game/scenario/GameRun.h"

namespace {

using namespace engine;
using park::BurgerDrag;

constexpr const char* kScene = "BurgerGame";

// A point of the canvas (1920 × 1080, matched by height) on the 1920 × 1080 screen.
vec2 onCanvas(float x, float y) {
    return {960.0f + x, 540.0f + y};
}

// The stand driven, and the pieces the soak watches fall.
class Stand : public soak::GameRun {
public:
    Stand() : GameRun(2024) {}

    bool inGame() const { return scene() == kScene; }

    // The lowest piece still falling above the tray, a top bun or a filling, if any.
    const SceneObject* nextPiece(bool topBun) {
        const SceneObject* best = nullptr;
        for (auto* p : world().findObjectsOfType<park::DestroyObjects>()) {
            const SceneObject& o = p->object();
            if ((o.name() == "top(Clone)") != topBun || o.transform().position().y < -2.0f)
                continue;
            if (!best || o.transform().position().y < best->transform().position().y) best = &o;
        }
        return best;
    }
};

TEST(BurgerSoak, RandomPlayAlwaysEndsInAPanelOrCanGoOnAndPaysFiftyAWin) {
    log::Capture logs;
    Stand run;
    ASSERT_TRUE(run.open(kScene, 150));
    ASSERT_TRUE(run.shown("Canvas/Start Popup"));

    std::mt19937 random(18);
    std::uniform_real_distribution<float> x(0.0f, 1920.0f), y(0.0f, 1080.0f);
    std::uniform_int_distribution<int> steps(1, 8), pause(0, 30), percent(0, 99);
    int wins = 0, fails = 0, plays = 0;
    bool counted = false; // the win or fail of the stand now open has been counted
    std::string last;

    const int actions = soak::length(2000);
    for (int action = 0; action < actions && !::testing::Test::HasFailure(); ++action) {
        if (!run.inGame()) {
            // A panel button left the stand; the child comes straight back.
            if (SceneManager::get().activeSceneName() != "LoadingScene") {
                SceneManager::get().loadSceneAsync(kScene);
                run.frames(2);
            } else {
                run.frames(30);
            }
            counted = false;
            continue;
        }
        const int roll = percent(random);
        const bool won = run.shown("Canvas/Win Panel");
        const bool failed = run.shown("Canvas/Fail Panel");
        if (run.shown("Canvas/Start Popup") && roll < 50) {
            run.tap(onCanvas(0, -175));
            last = "play";
            ++plays;
        } else if ((won || failed) && roll < 20) {
            // Retry on a fail; continue or home on a win (both leave).
            const float bx = failed || roll < 10 ? 170.0f : -170.0f;
            run.tap(onCanvas(bx, -200));
            last = fmt::format("panel button at {}", bx);
        } else if (roll < 45) {
            const vec2 to{x(random), y(random)};
            run.tap(to);
            last = fmt::format("tap ({:.0f}, {:.0f})", to.x, to.y);
        } else if (roll < 65) {
            const vec2 from{x(random), y(random)}, to{x(random), y(random)};
            run.drag(from, to, steps(random));
            last = fmt::format("drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", from.x, from.y, to.x,
                               to.y);
        } else if (SceneObject* tray = run.find("Tray"); tray && tray->activeInHierarchy()) {
            // The tray slid under the next filling, now and then under a top bun, or anywhere
            // along the counter.
            const SceneObject* piece = roll < 84   ? run.nextPiece(false)
                                       : roll < 90 ? run.nextPiece(true)
                                                   : nullptr;
            const float toX = piece ? piece->transform().position().x : 18.0f + float(roll % 14);
            const vec2 from = run.grip(*tray);
            const vec2 to = Camera::main()->worldToScreen(vec3(toX, -2.9f, 0.0f));
            run.drag(from, to, steps(random));
            last = fmt::format("tray to x {:.2f}", toX);
        } else {
            run.frames(10);
            last = "wait";
        }
        run.frames(pause(random));
        if (!run.inGame()) continue;

        // The stand's state after the action.
        const bool nowWon = run.shown("Canvas/Win Panel");
        const bool nowFailed = run.shown("Canvas/Fail Panel");
        const bool popup = run.shown("Canvas/Start Popup");
        const bool trayUp = run.shown("Tray");
        SCOPED_TRACE(fmt::format("action {} ({}), {} wins, {} fails", action, last, wins, fails));
        ASSERT_FALSE(nowWon && nowFailed);
        if (!nowWon && !nowFailed) {
            ASSERT_TRUE(popup || (trayUp && !BurgerDrag::done)) << "neither over nor playable";
        }
        if (nowFailed) {
            ASSERT_EQ(Time::scale(), 0.0f);
            ASSERT_FALSE(trayUp);
        }
        if ((nowWon || nowFailed) && !counted) {
            counted = true;
            (nowWon ? wins : fails) += 1;
        }
        ASSERT_EQ(run.coins(), 50 * wins);
    }
    int completed = 0;
    for (const log::Line& line : logs.lines()) {
        if (line.level != log::Level::Error) continue;
        if (line.text == "Game Completed")
            ++completed;
        else
            ADD_FAILURE() << line.text;
    }
    EXPECT_EQ(completed, wins);
    EXPECT_GT(plays, 0);
    EXPECT_GT(wins, 0) << "a soak that never wins proves little about the pay";
    EXPECT_GT(fails, 0);
    std::printf("burger soak: %d actions, %d plays, %d wins, %d fails\n", actions, plays, wins,
                fails);
}

} // namespace
