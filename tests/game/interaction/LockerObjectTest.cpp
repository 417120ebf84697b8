/*
 * A cupboard is opened and closed by taps and by setting its state, and the tests check when its
 * contents may be used. Being locked has two sides, the items' isAllowToDrag and the colliders of
 * the areas that hold them, and the fixture checks both together. Closing locks at once, but
 * opening unlocks only after a delay: the length of the turn for an angle-based locker, 0.2 s for
 * one that swaps pictures. Many tests therefore act within that delay, or within the two seconds
 * after start when the lock is applied once more.
 */
#include "game/interaction/LockerObject.h"
#include "tests/game/GameFixture.h"

using namespace parktest;
using park::CameraController;
using park::Interactable;
using park::LockerObject;
using park::lockerState;
using park::PlacingObjectData;

namespace {

// A cupboard whose shelf holds a cup on its one point, and a drawer (an area without points)
// holding a spoon.
struct LockerObjectTest : GameTest {
    // Members are built in the order they are declared. The areas have to come first, since the
    // cup and the spoon take them or their points as parents.
    PlacingObjectData& shelf = area("Shelf", {-4, 2}, {2, 1}, 1);
    PlacingObjectData& drawer = area("Drawer", {-4, 0}, {2, 1});
    Interactable& cup = item("Cup", {-4, 2}, 0, shelf.transform().child(0));
    Interactable& spoon = item("Spoon", {-4, 0}, 0, &drawer.transform());

    LockerObject& locker(bool angleBased, void (*setup)(LockerObject&) = nullptr) {
        SceneObject& o = at("Cupboard", {-4, 1});
        return inactive<LockerObject>(o, [&](LockerObject& l) {
            l.isAngleBased = angleBased;
            l.rotationAngleY = 120.0f;
            l.openingSound = "open";
            l.closingSound = "close";
            l.arrayOfAreaUnderConsidration = {shelf.getComponent<Collider>(),
                                              drawer.getComponent<Collider>()};
            // Runs after the defaults above, so a test can override any of them.
            if (setup) setup(l);
        });
    }
    // A picture of 1 × 1 at `where`, with a collider.
    SceneObject& picture(const std::string& name, vec2 where) {
        SceneObject& o = at(name, where);
        o.addComponent<SpriteRenderer>().setSpriteByName("Box");
        o.addComponent<BoxCollider>();
        return o;
    }
    bool usable() const {
        return cup.isAllowToDrag && spoon.isAllowToDrag && shelf.myCollider2D->enabled() &&
               drawer.myCollider2D->enabled();
    }
    // Not the opposite of usable: if only some items or colliders are locked, both return false,
    // so a half-finished change fails either check.
    bool locked() const {
        return !cup.isAllowToDrag && !spoon.isAllowToDrag && !shelf.myCollider2D->enabled() &&
               !drawer.myCollider2D->enabled();
    }
    int plays(const std::string& clip) { return audio().countPlays(clip); }
};

} // namespace

TEST_F(LockerObjectTest, ATurningLockerStartsClosedAndTogglesOnAnyTapAfterItsTurn) {
    LockerObject& l = locker(true);
    tw.frame();
    EXPECT_EQ(l.CurrentState(), lockerState::close);
    // The locker applies its closed state at the start through the same path as a later closing,
    // sound included.
    EXPECT_EQ(plays("close"), 1);
    EXPECT_TRUE(locked());

    // Far from the cupboard at (-4, 1). Without the ray test, a turning locker takes a tap
    // anywhere.
    tap({6, -3});
    EXPECT_EQ(l.CurrentState(), lockerState::open);
    EXPECT_EQ(plays("open"), 1);
    EXPECT_TRUE(CameraController::stop);
    EXPECT_TRUE(locked()); // until the turn is done
    tw.seconds(0.5);
    // Were this tap taken, the state would switch back to close while the door is still opening.
    tap({6, -3}); // within the turn: ignored
    EXPECT_EQ(l.CurrentState(), lockerState::open);
    tw.seconds(0.6);
    EXPECT_TRUE(usable());
    EXPECT_NEAR(l.transform().localEulerAngles().y, 120.0f, 1e-2f);

    tap({6, -3});
    EXPECT_EQ(l.CurrentState(), lockerState::close);
    EXPECT_TRUE(locked()); // at once, before it has turned back
    tw.seconds(1.1);
    EXPECT_NEAR(l.transform().localEulerAngles().y, 0.0f, 1e-2f);
}

TEST_F(LockerObjectTest, WithTheRayTestATurningLockerTakesOnlyTapsOnItself) {
    LockerObject& l = locker(true, [](LockerObject& x) { x.doRayCast = true; });
    // The collider is on a child and not on the locker itself; a hit on the child counts as a hit
    // on the locker.
    SceneObject& door = at("Door", {-7, 1}, &l.transform());
    door.addComponent<BoxCollider>().setSize({1, 2});
    tw.frame();
    tap({6, -3}); // elsewhere: a pan or a pick-up, not the locker's
    EXPECT_EQ(l.CurrentState(), lockerState::close);
    // A tap that misses must leave the camera free, or panning elsewhere in the scene would be
    // blocked.
    EXPECT_FALSE(CameraController::stop);
    tap({-7, 1}); // on its door
    EXPECT_EQ(l.CurrentState(), lockerState::open);
    EXPECT_TRUE(CameraController::stop);
}

// The lock is applied again about two seconds after start, so contents that something else made
// usable in the meantime are caught.
TEST_F(LockerObjectTest, TheContentsAreLockedAgainTwoSecondsAfterStart) {
    locker(true);
    tw.frame();
    // As a restored scene would leave them.
    cup.isAllowToDrag = spoon.isAllowToDrag = true;
    tw.seconds(1.9);
    EXPECT_TRUE(cup.isAllowToDrag);
    tw.seconds(0.2);
    EXPECT_TRUE(locked());
}

// The late lock must look at the state when its time comes: applied without a check, it would lock
// the contents of an open cupboard.
TEST_F(LockerObjectTest, OpenedBeforeThatTheContentsStayUsable) {
    locker(true);
    tw.frame();
    tap({6, -3});
    tw.seconds(1.5); // open and unlocked, then the two seconds pass
    EXPECT_TRUE(usable());
    tw.seconds(1);
    EXPECT_TRUE(usable());
}

TEST_F(LockerObjectTest, AnImageLockerTakesTapsOnItsCurrentPictureOnly) {
    SceneObject& opened = picture("Open", {4, 0});
    SceneObject& closed = picture("Closed", {4, 0});
    // The closed picture covers x from 3 to 5 and y from -1 to 1, the open one only 3.5 to 4.5 and
    // -0.5 to 0.5. A point such as (4.8, 0.8) therefore tells which one is being tested.
    closed.transform().setLocalScale({2, 2, 1}); // 2 × 2 around (4, 0)
    LockerObject& l = locker(false, nullptr);
    // Both pictures are set before the first frame, in which the closed state is applied and the
    // open picture hidden.
    l.OpenStateImage = &opened;
    l.CloseStateImage = &closed;
    tw.frame();
    EXPECT_FALSE(opened.activeSelf());
    EXPECT_TRUE(closed.activeSelf());

    tap({0, 0});
    EXPECT_EQ(l.CurrentState(), lockerState::close);
    EXPECT_FALSE(CameraController::stop);

    tap({4.8f, 0.8f}); // inside the closed picture, outside the open one
    EXPECT_EQ(l.CurrentState(), lockerState::open);
    EXPECT_TRUE(opened.activeSelf());
    EXPECT_FALSE(closed.activeSelf());
    // The pictures swap at once, but the contents wait for the delay.
    EXPECT_TRUE(locked());
    tw.seconds(0.1);
    EXPECT_TRUE(locked());
    tw.seconds(0.15);
    EXPECT_TRUE(usable()); // 0.2 s after opening

    tap({4.8f, 0.8f}); // outside the open picture now
    EXPECT_EQ(l.CurrentState(), lockerState::open);
    tap({4.2f, 0.2f});
    EXPECT_EQ(l.CurrentState(), lockerState::close);
    EXPECT_TRUE(locked());
}

TEST_F(LockerObjectTest, WithTheRayTestOnlyThePicturesOwnColliderCounts) {
    SceneObject& poster = at("Poster", {4, 0.4f});
    // The poster covers y from 0.3 to 0.5, a strip across the upper part of the picture. The tap
    // at 0.4 falls on both, while the one at -0.2 falls on the picture alone.
    poster.addComponent<BoxCollider>().setSize({2, 0.2f}); // first at y = 0.4
    SceneObject& opened = picture("Open", {4, 0});
    SceneObject& closed = picture("Closed", {4, 0});
    LockerObject& l = locker(false, [](LockerObject& x) { x.doRayCast = true; });
    l.OpenStateImage = &opened;
    l.CloseStateImage = &closed;
    tw.frame();

    tap({4, 0.4f}); // inside the picture, but the poster is hit first
    EXPECT_EQ(l.CurrentState(), lockerState::close);
    tap({4, -0.2f});
    EXPECT_EQ(l.CurrentState(), lockerState::open);
}

TEST_F(LockerObjectTest, SettingTheStateActsAsATapWouldWithoutAHitTest) {
    LockerObject& l = locker(true, [](LockerObject& x) { x.isWorkingIndependently = false; });
    tw.frame();
    tap({6, -3});
    EXPECT_EQ(l.CurrentState(), lockerState::close); // it takes no taps itself

    cup.isAllowToDrag = true;
    // Setting the state it already has is not skipped: the sound plays a second time after the one
    // at the start, and the cup freed above is locked again.
    l.CurrentState(lockerState::close); // closed already: sounds and locks again
    EXPECT_EQ(plays("close"), 2);
    EXPECT_TRUE(locked());

    tw.seconds(2.1); // past the settling after start
    l.CurrentState(lockerState::open);
    tw.seconds(0.5);
    // Unlike a tap, setting the state is not ignored during a turn. The unlock that was due at the
    // end of the opening must not come through after this, so the wait below runs well past it.
    l.CurrentState(lockerState::close); // while still turning open
    tw.seconds(1.5);
    EXPECT_TRUE(locked());
    EXPECT_NEAR(l.transform().localEulerAngles().y, 0.0f, 1e-2f);
}

TEST_F(LockerObjectTest, AnImageLockerClosedRightAfterOpeningStaysLocked) {
    SceneObject& opened = picture("Open", {4, 0});
    SceneObject& closed = picture("Closed", {4, 0});
    LockerObject& l = locker(false);
    l.OpenStateImage = &opened;
    l.CloseStateImage = &closed;
    tw.frame();
    tap({4, 0});
    // A picture locker does take a tap during its delay. The unlock still pending from the first
    // tap must then have no effect, or a closed cupboard would have usable contents.
    tap({4, 0}); // within the 0.2 s
    EXPECT_EQ(l.CurrentState(), lockerState::close);
    tw.seconds(0.5);
    EXPECT_TRUE(locked());
}

TEST_F(LockerObjectTest, HidingLockersHideTheirAreasWhileClosed) {
    LockerObject& l = locker(true, [](LockerObject& x) { x.isToHideAlsoWhenClosed = true; });
    tw.frame();
    EXPECT_FALSE(shelf.object().activeSelf());
    // The cup itself is not switched off; it is hidden because its area is, and so it comes back
    // with the area.
    EXPECT_FALSE(cup.object().activeInHierarchy());
    l.CurrentState(lockerState::open);
    // The areas are checked after the turn has ended, and the contents must be usable by then as
    // well as visible.
    tw.seconds(1.1);
    EXPECT_TRUE(shelf.object().activeSelf());
    EXPECT_TRUE(drawer.object().activeSelf());
    EXPECT_TRUE(cup.isAllowToDrag);
}
