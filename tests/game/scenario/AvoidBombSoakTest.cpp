// A child let loose on avoid the bomb: 2,000 random taps and drags, most of them on the two jump
// buttons (often the right one for the platform ahead) and on whatever panel button shows, the
// panels' buttons leaving for the loading screen and the game opened again whenever it is left.
// After every action the game is won, lost or still playable (never both panels), the balance has
// only grown by 50 per win, and the log has no error but the bomb's own fail line.

#include <memory>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/minigames/avoidbomb/BallJump.h"
#include "game/minigames/avoidbomb/BombTrigger.h"
#include "tests/game/scenario/GameRun.h"
#include "tests/game/scenario/SoakPlay.h"

namespace {

using namespace engine;

constexpr const char* kScene = "AvoidBomb";
// The error-level line the bomb's fail writes by design.
constexpr const char* kBombFailLine = "Fail intersitial";

// The game driven, and what the soak reads of the track.
class BombSoak : public soak::GameRun {
public:
    explicit BombSoak(unsigned seed = 2024) : GameRun(seed) {}

    bool open() { return GameRun::open(kScene, 2); }

    // Whether the first platform ahead of the ball carries a bomb.
    bool bombAhead() const {
        const SceneObject* ball = find("ball");
        const SceneObject* track = find("Platforms");
        if (!ball || !track) return false;
        const float x = ball->transform().position().x;
        const SceneObject* next = nullptr;
        for (int k = 0; k < track->transform().childCount(); ++k) {
            const SceneObject& p = track->transform().child(k)->object();
            const float px = p.transform().position().x;
            if (px > x + 1.3f && (!next || px < next->transform().position().x)) next = &p;
        }
        return next && next->transform().childCount() > 0;
    }
};

const std::vector<std::string> kPanelButtons = {
    "Canvas/Start Popup/Play", "Canvas/Win Panel/Continue", "Canvas/Win Panel/Home",
    "Canvas/Fail Panel/Home", "Canvas/Fail Panel/Retry"};

TEST(AvoidBombSoak, RandomPlayAlwaysEndsWonLostOrPlayableAndPaysFiftyPerWin) {
    log::Capture logs;
    BombSoak run;
    ASSERT_TRUE(run.open());
    std::mt19937 random(18);
    std::uniform_real_distribution<float> x(0.0f, 1920.0f), y(0.0f, 1080.0f);
    std::uniform_int_distribution<int> steps(1, 8), rest(0, 90);

    int wins = 0, losses = 0, visits = 1;
    bool wonThisVisit = false, lostThisVisit = false;
    const int start = run.coins();
    std::vector<std::string> history;
    const int actions = soak::length(2000);
    for (int action = 0; action < actions && !::testing::Test::HasFailure(); ++action) {
        std::string what;
        const int kind = int(random() % 10);
        const std::vector<std::string> jumps = {"Canvas/Single Jump", "Canvas/Double Jump"};
        if (kind < 4) {
            // A careful child: the big hop when the next platform carries a bomb.
            const std::string path = jumps[run.bombAhead() ? 1 : 0];
            if (const auto at = run.button(path)) run.tap(*at);
            what = "hop with " + path;
        } else if (kind < 5) {
            const std::string& path = jumps[random() % 2];
            if (const auto at = run.button(path)) run.tap(*at);
            what = "tap " + path;
        } else if (kind < 6) {
            const std::string& path = kPanelButtons[random() % kPanelButtons.size()];
            if (const auto at = run.button(path)) run.tap(*at);
            what = "tap " + path;
        } else if (kind < 8) {
            const vec2 at{x(random), y(random)};
            run.tap(at);
            what = fmt::format("tap ({:.0f}, {:.0f})", at.x, at.y);
        } else {
            const vec2 from{x(random), y(random)}, to{x(random), y(random)};
            run.drag(from, to, steps(random));
            what = fmt::format("drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", from.x, from.y, to.x,
                               to.y);
        }
        run.frames(rest(random));
        history.push_back(what);
        if (history.size() > 6) history.erase(history.begin());
        const std::string trail =
            fmt::format("after action {}: {}", action, fmt::join(history, "; "));

        // A panel button left the game: the loading screen brings the next scene in.
        if (run.scene() != kScene) {
            for (int waited = 0; waited < 600 && run.scene() == "LoadingScene"; ++waited)
                run.frames(1);
            if (run.scene() != kScene) {
                ASSERT_TRUE(run.open()) << trail;
            }
            ++visits;
            wonThisVisit = lostThisVisit = false;
            EXPECT_FLOAT_EQ(Time::scale(), 1.0f)
                << "a new play starts with time running; " << trail;
            continue;
        }
        const bool won = run.shown("Canvas/Win Panel");
        const bool lost = run.shown("Canvas/Fail Panel");
        const park::BallJump* controller = park::BallJump::instance.get();
        ASSERT_NE(controller, nullptr) << trail;
        // A fail on its way: the panel a second after a lag or a fall, or after a bomb.
        bool failing = controller->failed();
        for (const auto* bomb : run.world().findObjectsOfType<park::BombTrigger>())
            failing = failing || bomb->blown();
        const bool playable = run.shown("Canvas/Start Popup") || run.find("ball") != nullptr;
        EXPECT_TRUE(failing || run.find("ball") != nullptr) << "no ball, no fail; " << trail;
        EXPECT_FALSE(won && lost) << trail;
        EXPECT_TRUE(won || lost || playable || failing) << trail;
        if (won && !wonThisVisit) ++wins;
        if (lost && !lostThisVisit) ++losses;
        wonThisVisit = wonThisVisit || won;
        lostThisVisit = lostThisVisit || lost;
        EXPECT_EQ(run.coins(), start + 50 * wins) << trail;
    }
    for (const log::Line& line : logs.lines())
        if (line.text != kBombFailLine) {
            EXPECT_NE(line.level, log::Level::Error) << line.text;
        }
    // The soak reached both ends of the game.
    EXPECT_GT(losses, 0);
    EXPECT_GT(wins, 0);
    EXPECT_GT(visits, 1);
    std::printf("avoid the bomb soak: %d wins, %d losses, %d plays\n", wins, losses, visits);
}

} // namespace

// The track can be won: a child who hops as soon as the ball may, with the big hop before each
// bomb, wins on every draw of the platforms' heights.
TEST(AvoidBombTrack, CarefulHopsWinWhateverTheHeights) {
    log::Capture logs;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        BombSoak run(seed);
        ASSERT_TRUE(run.open());
        run.tap(*run.button("Canvas/Start Popup/Play"));
        for (int frame = 0; frame < 150 * 60 && !run.shown("Canvas/Win Panel"); frame += 10) {
            const park::BallJump* game = park::BallJump::instance.get();
            ASSERT_TRUE(game && !game->failed() && run.find("ball")) << "lost at frame " << frame;
            const std::string path = run.bombAhead() ? "Canvas/Double Jump" : "Canvas/Single Jump";
            const auto* button = run.find(path)->getComponent<ui::Button>();
            if (park::BallJump::check && button->interactable) {
                run.tap(*run.button(path));
                run.frames(8);
            } else {
                run.frames(10);
            }
        }
        EXPECT_TRUE(run.shown("Canvas/Win Panel"));
        EXPECT_EQ(run.coins(), 50);
    }
}
