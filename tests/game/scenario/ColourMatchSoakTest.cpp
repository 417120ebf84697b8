// A child let loose on the colour match: 2,000 random taps and drags, most of them on the
// machine's buttons, some anywhere, now and then on the start popup's play or the win panel's
// retry. After every one the game is playable, shows its start popup or its win panel; the
// balance only ever grows, by 50 for each win; the log has no error.

#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/minigames/colourmatch/PaintBlob.h"
#include "tests/game/scenario/GameRun.h"

namespace {

using namespace engine;

// The game driven, and what the soak reads of the belts.
class ColourMatchRun : public soak::GameRun {
public:
    ColourMatchRun() : GameRun(2026) {}

    bool start() {
        if (!open("ColorMatch", 0)) return false;
        stayInScene();
        frames(30);
        return true;
    }

    // Continue and home leave for the square: the soak plays this scene (retry comes back).
    void stayInScene() {
        for (const char* leave : {"Canvas/Win Panel/Continue", "Canvas/Win Panel/Home"})
            if (SceneObject* o = find(leave))
                if (auto* b = o->getComponent<ui::Button>()) b->interactable = false;
    }
    bool beltsRunning() const {
        const SceneObject* belts = find("Belts");
        const auto* a = belts ? belts->getComponent<Animator>() : nullptr;
        return a && a->enabled();
    }
    std::size_t blobs() { return world().findObjectsOfType<park::PaintBlob>().size(); }
};

TEST(ColourMatchSoak, RandomPlayAlwaysEndsInAWinOrStaysPlayableAndPaysFiftyAWin) {
    log::Capture logs;
    ColourMatchRun run;
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.shown("Canvas/Start Popup"));

    std::mt19937 random(18);
    auto chance = [&](int percent) { return int(random() % 100) < percent; };
    const char* const buttons[] = {"Machine/Blue", "Machine/Orange", "Machine/Pink",
                                   "Machine/Green"};
    int retries = 0, paidFor = 0;
    int coins = run.coins();
    const int actions = soak::length(2000);
    for (int action = 0; action < actions && !::testing::Test::HasFailure(); ++action) {
        SCOPED_TRACE(action);
        const vec2 anywhere(float(random() % 1920), float(random() % 1080));
        if (run.shown("Canvas/Win Panel") && chance(30)) {
            run.tap(run.screenOf("Canvas/Win Panel/Retry"));
        } else if (run.shown("Canvas/Start Popup") && chance(40)) {
            run.tap(run.screenOf("Canvas/Start Popup/Play"));
        } else if (chance(70)) {
            run.tap(run.screenOf(buttons[random() % 4]));
        } else if (chance(70)) {
            run.tap(anywhere);
        } else {
            const vec2 to(float(random() % 1920), float(random() % 1080));
            run.drag(anywhere, to, 1 + int(random() % 20));
        }
        run.frames(int(random() % 40));
        // A tap on the win panel's retry, meant or not, plays the game again.
        if (run.scene() != "ColorMatch") {
            // Won in this action's frames, then retried: that win paid once.
            const int left = run.coins();
            ASSERT_TRUE(left == coins || left == coins + 50) << left - coins;
            paidFor += left != coins;
            coins = left;
            for (int f = 0; f < 1200 && run.scene() != "ColorMatch"; ++f)
                run.frames(1);
            ASSERT_EQ(run.scene(), "ColorMatch");
            ASSERT_EQ(run.coins(), coins) << "playing again pays nothing";
            run.stayInScene();
            run.frames(2);
            ++retries;
        }
        const bool won = run.shown("Canvas/Win Panel");
        const bool waiting = run.shown("Canvas/Start Popup");
        ASSERT_TRUE(won || waiting || run.beltsRunning())
            << "neither won, nor waiting to start, nor playing";
        ASSERT_FALSE(won && run.beltsRunning()) << "the belts go on after the win";
        const int now = run.coins();
        if (now != coins) {
            ASSERT_EQ(now, coins + 50) << "a win pays 50";
            ASSERT_TRUE(won) << "coins without a win";
            ++paidFor;
        }
        coins = now;
        ASSERT_LE(paidFor, retries + 1) << "one win per play";
        ASSERT_LE(run.blobs(), 20u) << "blobs pile up";
    }
    EXPECT_GE(paidFor, 1) << "random play wins now and then";
    int credits = 0;
    for (const log::Line& line : logs.lines()) {
        EXPECT_NE(line.level, log::Level::Error) << line.text;
        credits += line.text == "Coins Added";
    }
    EXPECT_EQ(credits, paidFor) << "every credit the wallet made was a win's";
    RecordProperty("wins", paidFor);
    RecordProperty("retries", retries);
}

} // namespace
