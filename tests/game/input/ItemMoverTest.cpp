/*
 * Checks how a finger picks up, drags and releases items through ItemMover. The helpers press,
 * moveTo and lift each change the touch and run one frame, in which the mover acts on it. A
 * release is not complete after lift: the item stays held for a tenth of a second more, so tests
 * call settle before they check the outcome or pick again. The held item and the camera's stop
 * flag are shared static state, which makes finishing one touch before the next matter.
 */
#include <string>
#include <vector>

#include "tests/game/GameFixture.h"

using namespace parktest;
using park::CameraController;
using park::Interactable;
using park::ItemMover;

namespace {

// Counts the item's touch-down and touch-end notifications.
class ItemEvents final : public Behaviour {
    ENGINE_COMPONENT(ItemEvents, Behaviour)

    int downs = 0;
    int ends = 0;
    void down() { ++downs; }
    void end() { ++ends; }
    // Both counters are tied to one item, so a test can tell the moment of the pick from the
    // moment the release is complete.
    void watch(Interactable& item) {
        item.OnTouchDown.add(this, &ItemEvents::down);
        item.OnTouchEnded.add(this, &ItemEvents::end);
    }
};

struct ItemMoverTest : GameTest {
    // A floor under the whole view, so that dropped items stay where they are let go.
    SceneObject& floor = ground("Floor", {0, 0}, {100, 20});

    // Null when nothing is held.
    SceneObject* held() const { return ItemMover::selectedItem.get(); }
    void press(vec2 at) {
        tw.touchDown(0, px(at));
        tw.frame();
    }
    void moveTo(vec2 at) {
        tw.touchMove(0, px(at));
        tw.frame();
    }
    // Afterwards held() may still return the item, because the release delay has only begun.
    void lift() {
        tw.touchUp(0);
        tw.frame();
    }
};

} // namespace

TEST_F(ItemMoverTest, ThePressTakesTheDraggableItemDrawnInFront) {
    struct Case {
        const char* name;
        int orderA, orderB;
        bool dragA;
        const char* expected; // "" for none
    };
    const Case cases[] = {
        {"higher order wins", 5, 3, true, "A"},
        {"higher order wins, reported second", 3, 5, true, "B"},
        {"a tie goes to the first reported", 4, 4, true, "A"},
        {"a fixed item in front does not hide a draggable one", 9, 1, false, "B"},
        {"orders at -100 and below never win", -100, -150, true, ""},
    };
    // Both items are made anew for each case and A is made first, so a tie goes to A.
    for (const Case& c : cases) {
        Interactable& a = item("A", {0, 0}, c.orderA);
        Interactable& b = item("B", {0.2f, 0}, c.orderB);
        a.isAllowToDrag = c.dragA;
        tw.frame();
        // The finger lies between the centres at 0 and 0.2 and touches both items, so order and
        // draggability decide.
        press({0.1f, 0});
        EXPECT_EQ(held() ? held()->name() : "", c.expected) << c.name;
        lift();
        // The release has to finish before the items are destroyed, or the next case would begin
        // with one still held.
        settle();
        EXPECT_EQ(held(), nullptr) << c.name;
        // Destroyed at once rather than later, so that the next press finds just its own pair.
        tw->destroyNow(a.object());
        tw->destroyNow(b.object());
    }
}

TEST_F(ItemMoverTest, AnItemsHighestPartDecidesItsPlaceInThePick) {
    Interactable& low = item("Low", {0, 0}, 1);
    // The hat lifts its owner from order 1 to 10, above Mid at 5, although Low's own picture lies
    // behind.
    SceneObject& hat = at("Hat", {0, 0.3f}, &low.transform());
    hat.addComponent<SpriteRenderer>().setSortingOrder(10);
    item("Mid", {0, 0}, 5);
    press({0, 0});
    ASSERT_NE(held(), nullptr);
    EXPECT_EQ(held()->name(), "Low");
}

TEST_F(ItemMoverTest, PickingUpLiftsTheItemOutOfItsHolderAboveTheScene) {
    SceneObject& shelf = at("Shelf", {2, 1});
    // The holder's scale of 2 makes a lost world position visible: the cup must stay at (2.5, 1.5)
    // when it leaves its parent.
    shelf.transform().setLocalScale({2, 2, 1});
    Interactable& cup = item("Cup", {2.5f, 1.5f}, 7, &shelf.transform());
    cup.tappingSound = "tap";
    SceneObject& shine = at("Shine", {2.5f, 1.5f}, &cup.transform());
    shine.addComponent<SpriteRenderer>().setSortingOrder(8);
    SceneObject& hidden = at("Hidden", {2.5f, 1.5f}, &cup.transform());
    hidden.addComponent<SpriteRenderer>().setSortingOrder(9);
    hidden.setActive(false);
    auto& events = tw.object("Events").addComponent<ItemEvents>();
    events.watch(cup);
    tw.frame();
    cup.transform().setLocalEulerAngles({0, 0, 30}); // turned since the scene started

    press({2.5f, 1.5f});
    ASSERT_EQ(held(), &cup.object());
    EXPECT_EQ(cup.transform().parent(), nullptr);
    EXPECT_NEAR(pos(cup.object()).x, 2.5f, 1e-4f);
    EXPECT_NEAR(pos(cup.object()).y, 1.5f, 1e-4f);
    EXPECT_NEAR(cup.transform().localEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_EQ(ItemMover::previousPosition, pos(cup.object()));
    EXPECT_TRUE(CameraController::stop);
    EXPECT_EQ(events.downs, 1);
    EXPECT_EQ(played("Sounds/Effects"), std::vector<std::string>{"tap"});
    // Active parts move to the drag layer with their orders; inactive ones stay.
    EXPECT_EQ(layer(cup.object()), "Drag_Layer");
    EXPECT_EQ(layer(shine), "Drag_Layer");
    EXPECT_EQ(order(shine), 8);
    EXPECT_EQ(layer(hidden), "Default");

    lift();
    // The end is announced when the delay has run out, not when the finger leaves.
    EXPECT_EQ(events.ends, 0);
    settle();
    EXPECT_EQ(events.ends, 1);
    EXPECT_FALSE(CameraController::stop);
}

TEST_F(ItemMoverTest, TheReleaseWaitsATenthOfASecondDuringWhichNothingNewIsPicked) {
    Interactable& ball = item("Ball", {0, 0});
    Interactable& kite = item("Kite", {-3, 0});
    press({0, 0});
    lift(); // the release routine starts
    // The frames up to the move below, the one in lift included, come to five, about 0.083 s at 60
    // frames a second, so the ball is still held there.
    tw.frames(2);
    EXPECT_EQ(held(), &ball.object());
    press({-3, 0});
    EXPECT_EQ(held(), &ball.object()); // the kite is not taken
    moveTo({1, 0});
    EXPECT_NEAR(pos(ball.object()).x, 1.0f, 1e-4f); // the ball still follows
    tw.frames(3);                                   // 0.1 s after the release
    EXPECT_EQ(held(), nullptr);
    EXPECT_FALSE(CameraController::stop);
    // This finger is still down, but the ball was let go, so it stays at 1 instead of following to
    // 2.
    moveTo({2, 0});
    EXPECT_NEAR(pos(ball.object()).x, 1.0f, 1e-4f);
    // The second touch needs its own release too, before the kite can be taken.
    lift();
    settle();

    press({-3, 0});
    EXPECT_EQ(held(), &kite.object());
}

TEST_F(ItemMoverTest, TheDragKeepsTheGrabOffsetAndStaysWithinTheBackgroundsHeight) {
    Interactable& ball = item("Ball", {0, 0});
    // Grabbed off centre by (0.3, 0.2). The ball keeps that distance, so a finger at x 15.3 puts
    // it at 15.
    press({0.3f, 0.2f});
    moveTo({15.3f, 0.2f}); // no limit sideways
    EXPECT_NEAR(pos(ball.object()).x, 15.0f, 1e-4f);
    EXPECT_NEAR(pos(ball.object()).y, 0.0f, 1e-4f);
    // Without a limit the ball would be at 9 - 0.2 = 8.8; it stops at 5.4, and its x is not
    // affected.
    moveTo({15.3f, 9.0f});
    EXPECT_NEAR(pos(ball.object()).y, 5.4f, 1e-4f);
    moveTo({15.3f, -9.0f});
    EXPECT_NEAR(pos(ball.object()).y, -5.4f, 1e-4f);
    EXPECT_NEAR(pos(ball.object()).x, 15.0f, 1e-4f);
}

TEST_F(ItemMoverTest, TheHeightLimitsAreMeasuredFromTheCamerasHeight) {
    camera->transform().setPosition({3, 2, -10});
    Interactable& ball = item("Ball", {3, 2});
    press({3.3f, 2.2f});
    struct Case {
        float fingerY;
        float itemY;
    };
    // With the grab 0.2 above the centre, 12.2 asks for 12 and stops at 2 + 5.4 = 7.4. The second
    // asks for -12.4 and stops at -3.4, and 4.2 gives 4, which is within the limits.
    const Case cases[] = {{12.2f, 2.0f + 5.4f}, {-12.2f, 2.0f - 5.4f}, {4.2f, 4.0f}};
    for (const Case& c : cases) {
        moveTo({3.3f, c.fingerY});
        EXPECT_NEAR(pos(ball.object()).y, c.itemY, 1e-4f) << c.fingerY;
    }
}

TEST_F(ItemMoverTest, ScaleFollowsTheHeightBetweenTheLimits) {
    struct Case {
        float y;
        float scale;
    };
    // The scale runs from 0.4 at height 0 to 1 at -2 and stays level outside. Halfway, at -1, it
    // is 0.4 + 0.6 × 0.5 = 0.7.
    const Case cases[] = {{1.0f, 0.4f}, {0.0f, 0.4f}, {-1.0f, 0.7f}, {-2.0f, 1.0f}, {-3.0f, 1.0f}};
    SceneObject& thing = at("Thing", {0, 0});
    for (const Case& c : cases) {
        thing.transform().setPosition({0, c.y, 0});
        // Uneven on purpose: the result must replace the old scale with one value on all axes, not
        // multiply it.
        thing.transform().setLocalScale({3, 2, 1});
        mover->ChangeMyScaleAccordingToWorld(thing.transform());
        EXPECT_NEAR(thing.transform().localScale().x, c.scale, 1e-5f) << c.y;
        EXPECT_EQ(thing.transform().localScale().x, thing.transform().localScale().z) << c.y;
        mover->TopYLimit = 3.0f; // cancels out
        mover->ChangeMyScaleAccordingToWorld(thing.transform());
        EXPECT_NEAR(thing.transform().localScale().y, c.scale, 1e-5f) << c.y;
        // Put back for the next case and for the drag below, which uses the same mover.
        mover->TopYLimit = 0.0f;
    }

    // The same rule applies during a drag, where the height comes from the finger.
    Interactable& ball = item("Ball", {0, 0});
    press({0, 0});
    moveTo({0, -1});
    EXPECT_NEAR(ball.transform().localScale().x, 0.7f, 1e-4f);
}

TEST_F(ItemMoverTest, PickingUpUndoesThePlacesAnimationOnlyWhenItHasAnAnimator) {
    Interactable& doll = item("Doll", {-2, 0});
    animator(doll.object(), {"Idle", "Sit"});
    Interactable& chair = item("Chair", {2, 0});
    // Set to false so that the pick further down can be seen to turn it back on.
    chair.isAllowToChangeAnimation = false;
    SceneObject& post = at("Post", {4, 0});
    tw.frame();
    doll.getComponent<Animator>()->play("Sit");
    // The post has no animator, so there is nothing to undo and the link to it must survive the
    // pick.
    doll.lastInteractedWithObject = &post;

    press({-2, 0});
    EXPECT_EQ(doll.getComponent<Animator>()->currentState(), "Idle");
    EXPECT_EQ(doll.lastInteractedWithObject.get(), &post); // no animator there: kept
    lift();
    settle();

    animator(chair.object(), {"Glow", "Spin"});
    tw.frame();
    chair.getComponent<Animator>()->play("Spin");
    doll.lastInteractedWithObject = &chair.object();
    // The doll's own flag now forbids changes, so it stays in Sit while the chair still goes back
    // to Glow. The two are decided separately.
    doll.isAllowToChangeAnimation = false;
    doll.getComponent<Animator>()->play("Sit");
    // Pressed where the doll is now, not where it was first put, since it has been picked up and
    // dropped in between.
    press(vec2(pos(doll.object())));
    EXPECT_EQ(doll.getComponent<Animator>()->currentState(), "Sit");
    EXPECT_EQ(chair.getComponent<Animator>()->currentState(), "Glow");
    EXPECT_TRUE(chair.isAllowToChangeAnimation);
    EXPECT_EQ(doll.lastInteractedWithObject.get(), nullptr);
}

TEST_F(ItemMoverTest, DropAreasCarriedInsideTheItemTakeItemsAgainAfterItLands) {
    Interactable& tray = item("Tray", {0, 0});
    SceneObject& slot = at("Slot", {0, 0.2f}, &tray.transform());
    auto& slotCollider = slot.addComponent<BoxCollider>();
    slot.addComponent<park::PlacingObjectData>();
    tw.frame();
    // Switched off by hand after the start, so that finding it on at the end proves the landing
    // did it.
    slotCollider.setEnabled(false);
    // The press is below the slot's centre, on the tray that carries it.
    press({0, -0.2f});
    lift();
    settle();
    EXPECT_TRUE(slotCollider.enabled());
}

TEST_F(ItemMoverTest, PressesOnTheUiOrOnNothingTakeNothingButStillEndInARelease) {
    item("Ball", {0, 0});
    press({5, 3});
    EXPECT_EQ(held(), nullptr);
    EXPECT_FALSE(CameraController::stop);
    lift();
    // Nothing was picked, yet the release routine started by lift is still running, and it clears
    // the flag when it ends.
    CameraController::stop = true; // set by some other touch meanwhile
    settle();
    EXPECT_FALSE(CameraController::stop);
}

TEST_F(ItemMoverTest, AnItemTakenDuringItsLandingIsNotPulledAwayFromTheFinger) {
    park::PlacingObjectData& bin = area("Bin", {3, 0}, {2, 1}, 1);
    bin.isTouchedObjectReset = true;
    Interactable& paper = item("Paper", {-4, 2});
    allow(paper, {&bin});
    tw.frame();
    paper.transform().setPosition({3.2f, 0.1f, 0});
    paper.InteractedWith(); // slides in, then would shrink away and go home
    // Long enough to bring the paper near the bin's centre, where the press below finds it in the
    // middle of its landing.
    tw.seconds(0.4);

    press({3, 0});
    ASSERT_EQ(held(), &paper.object());
    // At height -1 a held item has scale 0.7, so a shrinking left running would show as a smaller
    // value.
    moveTo({-1, -1});
    tw.seconds(1.5);
    EXPECT_NEAR(paper.transform().localScale().x, 0.7f, 1e-4f); // not shrinking
    // Waits well beyond the time checked above, so that a late step of the old landing, such as
    // the trip home, would have happened by now.
    tw.seconds(3);
    EXPECT_EQ(layer(paper.object()), "Drag_Layer"); // not sent home
    EXPECT_EQ(paper.transform().parent(), nullptr);
    EXPECT_NEAR(pos(paper.object()).x, -1.0f, 1e-4f);
    EXPECT_NEAR(paper.transform().localScale().x, 0.7f, 1e-4f);
}
