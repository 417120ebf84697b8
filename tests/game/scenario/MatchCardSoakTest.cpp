// A child let loose on the match-card table: 2,000 random taps and drags, mostly on the cards,
// sometimes going for the pair of a card just turned (as a child who remembers it), pressing
// play and retry when they show. After every action the game has a win or a fail panel up, or
// the start popup, or is still playable; the cards face up and waiting are the ones the table
// counts (never a third); the wallet grows only by 50 at a win, once a play; the log has no
// error. Continue and home leave for the square, so they are shut here (the replays press them).

#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/minigames/matchcard/Check.h"
#include "tests/game/scenario/GameRun.h"

namespace {

using namespace engine;
using park::Check;

// The table now loaded; the handles read none once a retry or a new start has replaced it.
struct Table {
    std::vector<SceneObject*> cards;
    SceneObject* popUp = nullptr;
    SceneObject* win = nullptr;
    SceneObject* fail = nullptr;
    Ref<SceneObject> first;
    bool live() const { return first.get() != nullptr; }
};

// The game driven, and what the soak reads of its table.
class MatchCardSoak : public soak::GameRun {
public:
    MatchCardSoak() : GameRun(2024) {}

    bool start() { return open("MatchCard", 150); }
    bool inGame() const { return scene() == "MatchCard"; }
    // Still on the table `t` (not left, not reloaded).
    bool on(const Table& t) const { return inGame() && t.live(); }

    // The table of the scene now loaded; the exits to the square shut.
    Table table() {
        Table t;
        for (int i = 0; i < 2 * Check::kPairs; ++i)
            if (SceneObject* c = find(fmt::format("Table/Card {}", i))) t.cards.push_back(c);
        t.popUp = find("Canvas/Start Popup");
        t.win = find("Canvas/Win Panel");
        t.fail = find("Canvas/Fail Panel");
        if (!t.cards.empty()) t.first = t.cards.front();
        for (const char* exit :
             {"Canvas/Win Panel/Continue", "Canvas/Win Panel/Home", "Canvas/Fail Panel/Home"})
            if (SceneObject* b = find(exit))
                if (auto* button = b->getComponent<ui::Button>()) button->interactable = false;
        return t;
    }

    static bool faceUp(const SceneObject& card) {
        return card.getComponent<SpriteRenderer>()->sortingOrder() == Check::kBackBehind;
    }
    static bool matched(const SceneObject& card) { return !card.getComponent<BoxCollider>(); }
    static bool turning(const Table& t) {
        for (const SceneObject* c : t.cards)
            if (tween::isTweening(*c)) return true;
        return false;
    }

    static int waiting(const Table& t) {
        int n = 0;
        for (const SceneObject* c : t.cards)
            n += !matched(*c) && faceUp(*c);
        return n;
    }
    // Frames until no card turns and a pair that differs has turned back (at most three
    // seconds), so that the table can be judged.
    void settle(const Table& t) {
        for (int i = 0; i < 2 && on(t); ++i)
            frames(1);
        for (int i = 0; i < 180 && on(t) &&
                        (turning(t) || Check::doCheck == 2 || waiting(t) != Check::doCheck);
             ++i)
            frames(1);
    }

    // "" when the table is in a state a child can go on from, else what is wrong.
    static std::string problems(const Table& t) {
        const bool won = t.win->activeSelf();
        const bool failed = t.fail->activeSelf();
        if (won && failed) return "both the win and the fail panel are up";
        if (Check::doCheck < 0 || Check::doCheck > 1)
            return fmt::format("{} cards wait for judgement once all turns ended", Check::doCheck);
        int pressable = 0, matchedCards = 0;
        for (const SceneObject* c : t.cards) {
            if (matched(*c)) {
                ++matchedCards;
                if (!faceUp(*c)) return fmt::format("{} is matched but face down", c->name());
                continue;
            }
            if (c->getComponent<BoxCollider>()->enabled()) ++pressable;
        }
        if (waiting(t) != Check::doCheck)
            return fmt::format("{} unmatched cards are up, the table counts {}", waiting(t),
                               Check::doCheck);
        if (matchedCards != 2 * Check::numberOfMatches)
            return fmt::format("{} cards matched for {} pairs", matchedCards,
                               Check::numberOfMatches);
        if (won && Check::numberOfMatches != Check::kPairs) return "won without seven pairs";
        const bool playable = pressable > 0 || Check::breakk;
        if (!won && !failed && !t.popUp->activeSelf() && !playable)
            return "no panel is up and no card can be pressed";
        return {};
    }
};

TEST(MatchCardSoak, RandomPlayAlwaysEndsInAPanelOrGoesOnAndPaysFiftyAWin) {
    log::Capture logs;
    MatchCardSoak game;
    ASSERT_TRUE(game.start());
    Table t = game.table();
    ASSERT_EQ(t.cards.size(), std::size_t{14});

    std::mt19937 random(18);
    std::uniform_real_distribution<float> x(0.0f, 1920.0f), y(0.0f, 1080.0f), chance(0.0f, 1.0f);
    int wins = 0, fails = 0, plays = 1;
    bool paidThisPlay = false, failedThisPlay = false;
    int balance = game.coins();
    std::vector<std::string> history;
    const int actions = soak::length(2000);
    for (int action = 0; action < actions && !::testing::Test::HasFailure(); ++action) {
        if (!game.on(t)) {
            // The loading screen of a retry: wait for the new table.
            for (int i = 0; i < 600 && !game.inGame(); ++i)
                game.frames(1);
            ASSERT_TRUE(game.inGame()) << "retry came back to the table";
            game.frames(2);
            t = game.table();
            ++plays;
            paidThisPlay = failedThisPlay = false;
        }
        // Odd plays are a child who remembers where a card's pair lay; even ones only guess,
        // slowly.
        const bool remembers = plays % 2 == 1;
        std::string what;
        const float roll = chance(random);
        std::optional<vec2> button;
        if (t.popUp->activeSelf() && roll < 0.4f) button = game.button("Canvas/Start Popup/Play");
        if ((t.win->activeSelf() || t.fail->activeSelf()) && roll < 0.3f)
            button = game.button("Canvas/Fail Panel/Retry");
        if (t.win->activeSelf() && roll < 0.3f) {
            // A won table has no retry: the child goes on by the carousel's way back in.
            game.frames(30);
            ASSERT_TRUE(game.start());
            t = game.table();
            ++plays;
            paidThisPlay = failedThisPlay = false;
            continue;
        }
        if (button) {
            what = fmt::format("button at ({:.0f}, {:.0f})", button->x, button->y);
            game.tap(*button);
        } else if (roll < 0.75f) {
            // A card: at random, or the pair of the one waiting.
            SceneObject* target = t.cards[random() % t.cards.size()];
            if (remembers && Check::doCheck == 1 && chance(random) < 0.7f)
                for (SceneObject* c : t.cards)
                    if (c->name() != Check::gameobjectsNames[0] &&
                        Check::pictureOf(*c) ==
                            Check::pictureOf(*game.find("Table/" + Check::gameobjectsNames[0])))
                        target = c;
            what = "tap " + target->name();
            game.tap(game.grip(*target));
        } else if (roll < 0.9f) {
            const vec2 at(x(random), y(random));
            what = fmt::format("tap ({:.0f}, {:.0f})", at.x, at.y);
            game.tap(at);
        } else {
            const vec2 from(x(random), y(random)), to(x(random), y(random));
            what = fmt::format("drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", from.x, from.y, to.x,
                               to.y);
            game.drag(from, to, 1 + static_cast<int>(random() % 6));
        }
        // The guessing child also looks about the tent between taps.
        if (!remembers) game.frames(static_cast<int>(random() % 150));
        history.push_back(what);
        if (history.size() > 6) history.erase(history.begin());
        // A quick child taps again before the table has settled: checked after a later action.
        if (!game.on(t) || chance(random) < 0.4f) continue;
        game.settle(t);
        if (!game.on(t)) continue;

        const std::string wrong = MatchCardSoak::problems(t);
        ASSERT_EQ(wrong, "") << "after action " << action
                             << ", the last ones: " << fmt::format("{}", fmt::join(history, "; "));
        const int now = game.coins();
        if (now != balance) {
            ASSERT_EQ(now - balance, 50) << "after " << what;
            ASSERT_TRUE(t.win->activeSelf()) << "paid without a win";
            ASSERT_FALSE(paidThisPlay) << "paid twice in one play";
            paidThisPlay = true;
            ++wins;
            balance = now;
        }
        if (t.fail->activeSelf() && !failedThisPlay) {
            failedThisPlay = true;
            ++fails;
        }
    }
    EXPECT_GT(wins, 0) << "the soak found every pair at least once";
    EXPECT_GT(fails, 0) << "the soak let the bar run out at least once";
    for (const log::Line& line : logs.lines())
        EXPECT_NE(line.level, log::Level::Error) << line.text;
    std::printf("match card soak: %d plays, %d wins, %d fails\n", plays, wins, fails);
}

} // namespace
