/*
 * Plays the burger game by landing ingredients on the tray and reading the stack, counter, bar,
 * panels, coins and analytics. A tray draws how many ingredients it owes; a catch lowers that
 * number and grows the bar, and reaching zero wins on the tray's next frame. A top bun caught
 * before then fails the game and stops time. Panels, coins, events and the time scale outlive a
 * tray, so looping tests reset what they changed before adding the next one.
 */
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "engine/core/Math.h"
#include "game/minigames/carousel/MiniGameSelection.h"
#include "game/shell/LoadingScene.h"
#include "tests/game/minigames/burger/BurgerFixture.h"

using namespace parktest;
using park::BurgerDrag;

namespace {

// The turn about z, in (-180, 180].
float turnZ(const SceneObject& o) {
    // `fmod` keeps the sign, so the value lies between -360 and 360 and one correction is enough:
    // 240 becomes -120, and -180 becomes 180.
    const float z = std::fmod(eulerFromQuat(o.transform().rotation()).z, 360.0f);
    return z > 180.0f ? z - 360.0f : (z <= -180.0f ? z + 360.0f : z);
}

// The first seed from 1 on whose tray owes `count` ingredients.
std::uint64_t seedOwing(int count) {
    // Repeats the tray's own draw, so it holds only while the count is the first number drawn
    // after seeding. The upper end of the range is exclusive, hence the + 1. If no seed fits, the
    // result is 0, and callers that depend on the count should assert it.
    for (std::uint64_t seed = 1; seed < 1000; ++seed) {
        Random::seed(seed);
        if (Random::range(BurgerDrag::kMinCount, BurgerDrag::kMaxCount + 1) == count) return seed;
    }
    return 0;
}

} // namespace

TEST_F(BurgerTest, TheTrayOwesNineToSixteenAndShowsTheCount) {
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Random::seed(seed);
        SceneObject& again = placeAt(tw, "Tray", {kTrayX, kTrayY});
        tw.object("Bottom Bun", &again.transform());
        // The counter is wired before the component starts, because the count is drawn and written
        // to it at the start.
        auto& d = inactive<BurgerDrag>(again, [&](BurgerDrag& b) { b.counter = counter; });
        ASSERT_GE(d.count(), 9);
        ASSERT_LE(d.count(), 16);
        EXPECT_EQ(counter->text, std::to_string(d.count()));
        // The bar's step per catch is its whole growth shared out over the count: about 0.599 for
        // 9 owed and 0.337 for 16.
        EXPECT_FLOAT_EQ(d.forBar(), 5.39f / static_cast<float>(d.count()));
        seen.insert(d.count());
        tw->destroyNow(&again);
    }
    // The range 9 to 16 holds eight values, so a set of eight means that none was left out over
    // the 200 seeds.
    EXPECT_EQ(seen.size(), 8u) << "every count from 9 to 16 comes up";
}

// The window reaches 0.18 to either side of the stack top, and 0.185 is already a miss. A missed
// piece tips towards the side it fell on: -120 degrees on the right, 120 on the left.
TEST_F(BurgerTest, AnIngredientIsCaughtWithinTheWindowBothEndsIncluded) {
    const struct {
        float dx; // ingredient x minus the stack top's
        bool caught;
        float turn; // the turn of a missed one after 0.5 s
    } cases[] = {{0.0f, true, 0},        {0.18f, true, 0},         {-0.18f, true, 0},
                 {0.1f, true, 0},        {0.185f, false, -120.0f}, {-0.185f, false, 120.0f},
                 {1.5f, false, -120.0f}, {-2.0f, false, 120.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        addTray();
        const int owed = drag->count();
        const float top = stackTopX();
        // A `Ref` rather than a plain pointer, because the piece may be destroyed while the test
        // still holds it.
        Ref<SceneObject> piece = &land(0, top + c.dx);
        // Just past the half second the turn takes, and early enough that a missed piece still
        // exists.
        tw.seconds(0.55);
        ASSERT_TRUE(piece);
        if (c.caught) {
            EXPECT_EQ(piece->transform().parent(), &tray->transform()) << "the new stack top";
            EXPECT_EQ(piece->getComponent<RigidBody>(), nullptr);
            EXPECT_EQ(piece->getComponent<BoxCollider>(), nullptr);
            EXPECT_EQ(piece->getComponent<park::DestroyObjects>(), nullptr);
            EXPECT_EQ(drag->count(), owed - 1);
            EXPECT_EQ(counter->text, std::to_string(owed - 1));
            EXPECT_EQ(audio().countPlays("place"), 1);
            // The box grows by 0.2556088 and its centre rises by half of that, so the bottom edge
            // stays at -0.1 while the top edge goes from 0.2 to about 0.456.
            EXPECT_NEAR(trayBox->offset().y, 0.05f + 0.1278044f, 1e-6f);
            EXPECT_NEAR(trayBox->size().y, 0.3f + 0.2556088f, 1e-6f);
            EXPECT_FLOAT_EQ(trayBox->size().x, 1.2f);
            EXPECT_FLOAT_EQ(trayBox->offset().x, 0.0f);
        } else {
            EXPECT_EQ(piece->transform().parent(), nullptr);
            EXPECT_TRUE(piece->getComponent<BoxCollider>()->isTrigger()) << "falls through";
            EXPECT_NEAR(turnZ(*piece), c.turn, 0.01f);
            EXPECT_EQ(drag->count(), owed);
            EXPECT_EQ(audio().countPlays("place"), 0);
            EXPECT_FLOAT_EQ(trayBox->size().y, 0.3f);
        }
        audio().clear();
        tw->destroyNow(tray);
        // A caught piece is the tray's child and went with it, leaving the `Ref` empty; a missed
        // one has no parent and needs its own removal.
        if (piece) tw->destroyNow(piece.get());
    }
}

TEST_F(BurgerTest, TheWindowFollowsTheTopOfTheStack) {
    addTray();
    land(1, kTrayX + 0.15f);
    land(2, kTrayX + 0.3f); // 0.3 from the tray, 0.15 from the top
    // The bottom bun and the two catches.
    EXPECT_EQ(tray->transform().childCount(), 3);
    Ref<SceneObject> off = &land(3, kTrayX + 0.1f); // over the tray, 0.2 off the top
    EXPECT_TRUE(off->getComponent<BoxCollider>()->isTrigger());
    EXPECT_EQ(tray->transform().childCount(), 3);
}

TEST_F(BurgerTest, ATopBunCaughtWhileSomeAreOwedFailsTheGameAndStopsTime) {
    const struct {
        const char* what;
        int fillingsFirst; // -1: all that are owed but one
        bool fails;
    } cases[] = {
        {"the first catch", 0, true},
        {"the last owed", -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        addTray();
        // Leaves one owed in the second case: with 9 owed, eight fillings are caught and the top
        // bun comes ninth. It still fails, so a top bun cannot serve as the last ingredient.
        catchFillings(c.fillingsFirst < 0 ? drag->count() - 1 : c.fillingsFirst);
        land(4, stackTopX());
        EXPECT_EQ(Time::scale(), 0.0f);
        EXPECT_TRUE(BurgerDrag::done);
        EXPECT_TRUE(failPanel->activeSelf());
        EXPECT_FALSE(tray->activeSelf()) << "no win can follow";
        // `back()` on an empty list is undefined, so the test has to stop here if no event was
        // sent.
        ASSERT_FALSE(analytics.events().empty());
        EXPECT_EQ(analytics.events().back().parameters,
                  (analytics::Parameters{{"GameFailed", "Mini Game Burger Fail"}}));
        // The fail stopped time. It runs again here so that a win still on its way would have a
        // full second to show itself.
        Time::setScale(1.0f);
        tw.seconds(1);
        EXPECT_FALSE(winPanel->activeSelf());
        EXPECT_EQ(coins(), 0);
        EXPECT_EQ(errorLines("Game Completed"), 0);

        failPanel->setActive(false);
        analytics.clear();
        tw->destroyNow(tray);
    }
}

// Both ends of the range are played, since the bar's step depends on the count while its full
// height does not. With 9 owed, the third catch puts the fill 5.39 × 3 / 9, about 1.797, above its
// start.
TEST_F(BurgerTest, CatchingAllThatIsOwedFillsTheBarWinsOnceAndPaysFifty) {
    for (int owed : {9, 16}) {
        SCOPED_TRACE(owed);
        addTray(seedOwing(owed));
        ASSERT_EQ(drag->count(), owed);
        for (int i = 1; i <= owed; ++i) {
            // Cycles through templates 0 to 3, the fillings; template 4 is the top bun and would
            // fail the game.
            land(i % 4, stackTopX());
            EXPECT_NEAR(fill->size.y, kFillStart + 5.39f * static_cast<float>(i) / owed, 1e-4f);
            EXPECT_FLOAT_EQ(fill->size.x, 0.52f);
        }
        EXPECT_NEAR(fill->size.y, kFillStart + 5.39f, 1e-4f);
        EXPECT_FALSE(winPanel->activeSelf()) << "the win comes with the tray's next frame";
        tw.frame();
        EXPECT_TRUE(BurgerDrag::done);
        EXPECT_TRUE(winPanel->activeSelf());
        EXPECT_EQ(coins(), 50);
        EXPECT_EQ(errorLines("Game Completed"), 1);
        ASSERT_EQ(analytics.events().size(), 1u);
        EXPECT_EQ(analytics.events()[0].parameters,
                  (analytics::Parameters{{"GameCompleted", "Mini Game Burger Completed "}}));

        // A top bun after the win crowns the burger: no fail, no bar, no second pay.
        const float full = fill->size.y;
        land(4, stackTopX());
        tw.seconds(3);
        EXPECT_FALSE(failPanel->activeSelf());
        EXPECT_EQ(Time::scale(), 1.0f);
        EXPECT_EQ(drag->count(), 0);
        EXPECT_FLOAT_EQ(fill->size.y, full);
        EXPECT_EQ(coins(), 50);

        // Hiding the panel again does not pay again.
        winPanel->setActive(false);
        tw.frames(3);
        EXPECT_EQ(coins(), 50);

        // Coins, events, log and fill are not part of the tray, so the next count would start from
        // this one's totals.
        prefs().setInt("Coins", 0);
        analytics.clear();
        tw.logs().clear();
        fill->size = {0.52f, kFillStart};
        tw->destroyNow(tray);
    }
}

TEST_F(BurgerTest, TheWinCelebratesOnTheObjDestroyer) {
    addTray(seedOwing(9));
    catchFillings(9);
    tw.frame();
    // The confetti waits for a moment after the win: none in the winning frame, the first burst
    // within 0.25 s and the second within 1.25 s.
    for (ParticleSystem* p : confetti)
        EXPECT_FALSE(p->isPlaying());
    tw.seconds(0.25);
    EXPECT_TRUE(confetti[0]->isPlaying());
    tw.seconds(1.0);
    EXPECT_TRUE(confetti[1]->isPlaying());
    EXPECT_FLOAT_EQ(destroyer->transform().localPosition().x, 0.0f);
}

TEST_F(BurgerTest, TheTraySlidesWithTheFingerAlongItsLine) {
    addTray();
    tw.frame();
    // The tray keeps this 0.3 between finger and centre instead of jumping under the finger, so a
    // finger at +2.3 puts the tray at +2.0. The finger's height is ignored.
    const vec2 grab{kTrayX + 0.3f, kTrayY + 0.05f}; // off the tray's centre
    tw.touchDown(0, px(grab));
    // The press gets a frame of its own, so that the grab offset is taken before the finger moves.
    tw.frame();
    const struct {
        vec2 finger;
        float trayX;
    } moves[] = {{{kTrayX + 2.3f, kTrayY + 3.0f}, kTrayX + 2.0f},
                 {{kTrayX - 4.7f, kTrayY - 1.0f}, kTrayX - 5.0f},
                 {{kTrayX - 20.0f, kTrayY}, kTrayX - 20.3f}}; // no clamp at the edges
    for (const auto& m : moves) {
        tw.touchMove(0, px(m.finger));
        tw.frame();
        EXPECT_NEAR(pos(*tray).x, m.trayX, 1e-3f);
        EXPECT_FLOAT_EQ(pos(*tray).y, kTrayY);
        EXPECT_FLOAT_EQ(pos(*tray).z, 0.0f);
    }
    tw.touchUp(0);
    tw.frame();
}

TEST_F(BurgerTest, AHighStackIsSqueezedToStayOnScreen) {
    // Sixteen are owed, so three are still missing after the last row and no win interrupts the
    // stacking.
    addTray(seedOwing(16));
    // With the bottom bun: 9 children after 8 catches, 12 after 11, 14 after 13.
    const struct {
        int catches;
        float scaleY;
    } heights[] = {{8, 0.97f}, {11, 0.95f}, {13, 0.9f}};
    // Carried from row to row: the rows add 8, then 3, then 2 catches to the same tray.
    int caught = 0;
    for (const auto& h : heights) {
        SCOPED_TRACE(h.catches);
        while (caught < h.catches) {
            land(caught % 4, stackTopX());
            ++caught;
        }
        // Gives the squeeze time to finish before the scale is read.
        tw.seconds(1.1);
        EXPECT_NEAR(tray->transform().localScale().y, h.scaleY, 1e-4f);
    }
}

TEST_F(BurgerTest, ThePanelButtonsRestoreTimeAndLoadTheirScenes) {
    addTray();
    // Differs from the 12 that `Retry` loads, so the scene number tells which way a button went.
    park::MiniGameSelection::backSceneLoadingIndex = 9;
    const struct {
        std::function<void(BurgerDrag&)> press;
        int scene;
    } buttons[] = {{[](BurgerDrag& d) { d.next12(); }, 9},
                   {[](BurgerDrag& d) { d.LoadMain(); }, 9},
                   {[](BurgerDrag& d) { d.Retry(); }, 12}};
    for (const auto& b : buttons) {
        land(4, stackTopX()); // a fail: time stops
        ASSERT_EQ(Time::scale(), 0.0f);
        b.press(*drag); // on the tray, inactive since the fail
        EXPECT_EQ(Time::scale(), 1.0f);
        EXPECT_EQ(park::LoadingScene::SceneNumber, b.scene);
        // The fail switched the tray off; the next top bun needs it active to be caught.
        tray->setActive(true);
    }
}
