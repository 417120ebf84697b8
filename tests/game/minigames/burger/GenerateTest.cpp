/*
 * Plays the dropper against the clock: when pieces appear, where, how they are layered, and how
 * they leave the world. Each test adds the tray, and most then call `StartGamePlay` and step time,
 * reading `sortingOrder` as the count of drops so far and `inFlight` for the pieces themselves.
 * The last test places copies by hand instead, so that their paths are known.
 */
#include <set>
#include <string>

#include "tests/game/minigames/burger/BurgerFixture.h"

using namespace parktest;
using park::BurgerDrag;

TEST_F(BurgerTest, TheStartPopupShowsUntilPlayStartsThenOneIngredientASecond) {
    addTray();
    EXPECT_TRUE(popUp->activeSelf());
    tw.seconds(2);
    EXPECT_TRUE(inFlight().empty()) << "nothing falls before play";

    generate->StartGamePlay();
    EXPECT_FALSE(popUp->activeSelf());
    ASSERT_EQ(inFlight().size(), 1u) << "the first drops at once";
    generate->StartGamePlay(); // a double tap starts no second stream
    EXPECT_EQ(inFlight().size(), 1u);

    std::set<std::string> names;
    std::set<int> orders;
    // Moves the clock to just short of a whole second. Each pass then looks 0.05 s before and 0.05
    // s after a drop: at 0.95 s the order is 1, at 1.05 s it is 2, and the sixth pass sees 6 at
    // 5.95 s and 7 at 6.05 s.
    tw.seconds(0.95);
    for (int second = 1; second <= 6; ++second) {
        EXPECT_EQ(generate->sortingOrder(), second);
        tw.seconds(0.1);
        EXPECT_EQ(generate->sortingOrder(), second + 1);
        tw.seconds(0.9);
    }
    for (SceneObject* o : inFlight()) {
        names.insert(o->name());
        orders.insert(o->getComponent<SpriteRenderer>()->sortingOrder());
        EXPECT_TRUE(o->activeSelf());
    }
    // A set drops duplicates, so equal sizes mean that no two pieces share a sorting order.
    EXPECT_EQ(orders.size(), inFlight().size()) << "each drawn in front of the ones before";
    for (const std::string& n : names)
        EXPECT_TRUE(n == "cheese(Clone)" || n == "cucumber(Clone)" || n == "leaf(Clone)" ||
                    n == "patty(Clone)" || n == "top(Clone)")
            << n;
}

TEST_F(BurgerTest, IngredientsAppearAlongTheTopOfThePlayField) {
    addTray();
    // Far from the tray, so that none is caught.
    tray->transform().setPosition({0, kTrayY, 0});
    generate->StartGamePlay();
    std::set<std::string> kinds;
    for (int i = 0; i < 40; ++i) {
        for (SceneObject* o : inFlight()) {
            kinds.insert(o->name());
            // A piece with no velocity has not begun to fall, so its position is still the one it
            // was created at. Pieces already falling add their kind but are left out of the
            // position checks.
            if (o->getComponent<RigidBody>()->velocity() == vec2(0.0f)) {
                EXPECT_GE(pos(*o).x, 22.0f);
                EXPECT_LE(pos(*o).x, 27.5f);
                EXPECT_FLOAT_EQ(pos(*o).y, 4.0f);
            }
        }
        tw.seconds(1.0);
    }
    EXPECT_EQ(kinds.size(), 5u) << "all five kinds come up";
}

TEST_F(BurgerTest, TheEndOfTheGameStopsTheDropsAndClearsWhatIsStillFalling) {
    addTray();
    generate->StartGamePlay();
    tw.seconds(2.5);
    // Drops came at 0, 1 and 2 s, which makes three. The same 3 after another three seconds shows
    // that the stream has ended.
    ASSERT_EQ(generate->sortingOrder(), 3);
    ASSERT_FALSE(inFlight().empty());
    // `done` is static, so setting it ends the game without going through the tray or a panel.
    BurgerDrag::done = true;
    tw.frame();
    tw.frame();
    EXPECT_TRUE(inFlight().empty());
    tw.seconds(3);
    EXPECT_EQ(generate->sortingOrder(), 3);
    EXPECT_TRUE(inFlight().empty());
}

TEST_F(BurgerTest, FallenIngredientsAreCaughtOrFallThroughIntoTheObjDestroyer) {
    addTray();
    tw.frame();
    // Straight over the stack top: it lands and stays.
    SceneObject& over = tw->instantiate(*templates[3], {kTrayX, 0, 0}, quatFromEuler(vec3(0)));
    over.setActive(true);
    // A `Ref` turns empty once its object is destroyed, so it can be tested after the wait where a
    // plain pointer could not.
    Ref<SceneObject> caught = &over;
    // Well beside it: it touches the tray's edge, falls through and is removed below.
    SceneObject& beside =
        tw->instantiate(*templates[0], {kTrayX + 0.8f, 1, 0}, quatFromEuler(vec3(0)));
    // The tray reaches 0.6 from its centre and the piece 0.35 from its own, 0.95 together. At 0.8
    // apart they overlap by 0.15, enough for a contact but off the stack top.
    beside.setActive(true);
    Ref<SceneObject> missed = &beside;
    tw.seconds(4);
    ASSERT_TRUE(caught);
    EXPECT_EQ(caught->transform().parent(), &tray->transform());
    EXPECT_FALSE(missed);
    // A piece that misses the tray altogether goes too.
    Ref<SceneObject> wide =
        &tw->instantiate(*templates[1], {kTrayX + 4, 1, 0}, quatFromEuler(vec3(0)));
    // Four units away is far beyond the 0.95 at which the boxes would touch, so this piece gets no
    // contact with the tray at all.
    wide->setActive(true);
    tw.seconds(4);
    EXPECT_FALSE(wide);
}
