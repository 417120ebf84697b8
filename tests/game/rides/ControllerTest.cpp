/*
 * Presses the chair swing's buttons in a small built world and checks what Start, Stop and the
 * speed bar do to the ride, gate, music and colliders. Each test gets a fresh scene from the
 * fixture's constructor, in which four `Controller` components share one knob, swing, gate and set
 * of seats. A press on one button therefore shows in objects the others also hold. The chosen
 * speed lives in the static `Controller::speed` and reaches the swing's animator at Start.
 */
#include "game/rides/Controller.h"

#include <string>
#include <vector>

#include "game/shell/DoorScripts.h"
#include "tests/game/rides/RidesFixture.h"

using namespace parktest;
using park::Controller;

namespace {

// The chair swing: five chairs and five seats on the turning ride, the gate ("Door": its
// closed picture, then its open one, the tap area held while the swing turns), the bar and
// the four buttons. Seat 1 holds one rider, seat 2 two objects (one of them switched off),
// the others none.
struct ChairSwing : RidesTest {
    Transform* knob = nullptr;
    Animator* swing = nullptr;
    park::DoorScripts* gate = nullptr;
    SceneObject* gateArea = nullptr;
    std::vector<SceneObject*> chairs;
    SceneObject* rider = nullptr;
    std::vector<SceneObject*> pair;

    ChairSwing() {
        SceneObject& bar = placeAt(tw, "Bar", {0, -4});
        knob = &placeAt(tw, "Knob", {0, -4}, &bar.transform()).transform();
        swing = &ride("Chair Swing");
        std::vector<Transform*> seats;
        // Chairs stand 3 apart: n = 0 gives x = -6 and n = 4 gives x = 6, all at y = 2, each with
        // its seat one higher at y = 3.
        for (int n = 0; n < 5; ++n) {
            const vec2 at{-6.0f + 3.0f * static_cast<float>(n), 2};
            seats.push_back(
                &placeAt(tw, "Seat " + std::to_string(n + 1), at + vec2(0, 1), &swing->transform())
                     .transform());
            chairs.push_back(&pressable("Chair " + std::to_string(n + 1), at, &swing->transform()));
        }
        rider = &pressable("Rider", {-6, 3}, seats[0]);
        pair = {&pressable("Bag", {-3, 3}, seats[1]), &pressable("Hat", {-3, 3}, seats[1])};
        // With one collider on and one off, switching both either way would show up in the checks
        // on the pair.
        pair[1]->getComponent<Collider>()->setEnabled(false);

        SceneObject& door = placeAt(tw, "Door", {8, 0});
        SceneObject& closed = pressable("Closed", {8, 0}, &door.transform());
        SceneObject& open = pressable("Open", {8, 0}, &door.transform());
        gateArea = &open;
        gate = &GameWorld::inactive<park::DoorScripts>(door, [&](park::DoorScripts& d) {
            d.openDoor = {open.getComponent<BoxCollider>(), open.getComponent<BoxCollider>()};
            d.closeDoor = closed.getComponent<BoxCollider>();
        });

        // The four buttons differ just in name and x; their fields are wired alike.
        for (auto [name, x] : {std::pair{"right", 3.0f}, std::pair{"left", -3.0f},
                               std::pair{"Start", 6.0f}, std::pair{"Stop", -6.0f}})
            pressable<Controller>(name, {x, -2}, [&](Controller& c) {
                c.speedBar = knob;
                c.chairSwing = swing;
                c.seat1 = seats[0];
                c.seat2 = seats[1];
                c.seat3 = seats[2];
                c.seat4 = seats[3];
                c.seat5 = seats[4];
                c.chair1 = chairs[0]->getComponent<Collider>();
                c.chair2 = chairs[1]->getComponent<Collider>();
                c.chair3 = chairs[2]->getComponent<Collider>();
                c.chair4 = chairs[3]->getComponent<Collider>();
                c.chair5 = chairs[4]->getComponent<Collider>();
                c.door = gate;
            });
        tw.frame();
    }
    // These points must match the positions in the button loop, as a press goes by place and not
    // by name.
    void start() { press({6, -2}); }
    void stop() { press({-6, -2}); }
    void right() { press({3, -2}); }

    float turn() const { return swing->transform().localEulerAngles().z; }
    // Not the opposite of `allChairsTouchable`: with some chairs on and some off both helpers
    // disagree with a full switch, so false here proves that all five are off.
    bool anyChairTouchable() const {
        for (const SceneObject* c : chairs)
            if (touchable(*c)) return true;
        return false;
    }
    bool allChairsTouchable() const {
        for (const SceneObject* c : chairs)
            if (!touchable(*c)) return false;
        return true;
    }
};

} // namespace

TEST_F(ChairSwing, StartTurnsTheSwingWithTheGateShutAndTheRidersHeld) {
    // Opened first, so that the closed gate found later is the work of Start.
    gate->openTheDoor();
    // One step to the right takes the speed from 1.0 to 1.5, which Start must then hand to the
    // swing.
    right();
    tw.seconds(0.3);
    // Counted after the bar was moved, so that the difference belongs to Start alone.
    const int clicksBefore = clicks();

    start();
    EXPECT_EQ(clicks(), clicksBefore + 1);
    EXPECT_TRUE(musicPlaying());
    EXPECT_TRUE(gate->isClosed());
    EXPECT_FALSE(touchable(*gateArea));
    EXPECT_TRUE(swing->enabled());
    EXPECT_EQ(swing->speed, 1.5f);
    EXPECT_FALSE(anyChairTouchable());
    EXPECT_FALSE(touchable(*rider));
    // Two objects on a seat are no rider: left as they were.
    EXPECT_TRUE(touchable(*pair[0]));
    EXPECT_FALSE(touchable(*pair[1]));
    tw.seconds(0.5);
    EXPECT_NE(turn(), 0.0f);
}

TEST_F(ChairSwing, StopFreezesTheSwingAndLetsTheRidersOffButKeepsTheGateShut) {
    start();
    tw.seconds(0.5);
    stop();
    // Read after the stop; half a second later the angle must be exactly equal, not just near.
    const float frozen = turn();
    tw.seconds(0.5);
    EXPECT_EQ(turn(), frozen);
    EXPECT_FALSE(swing->enabled());
    EXPECT_FALSE(musicPlaying());
    // The tap area comes back although the gate stays closed: the player has to open it.
    EXPECT_TRUE(touchable(*gateArea));
    EXPECT_TRUE(gate->isClosed());
    EXPECT_TRUE(allChairsTouchable());
    EXPECT_TRUE(touchable(*rider));
    EXPECT_TRUE(touchable(*pair[0]));
    EXPECT_FALSE(touchable(*pair[1]));
    EXPECT_EQ(clicks(), 2);
}

TEST_F(ChairSwing, TheBarMovedWhileTurningChangesOnlyTheNextStart) {
    start();
    right();
    tw.seconds(0.3);
    // The static already holds the new 1.5 while the animator keeps the 1.0 it got at Start; the
    // second Start below brings them together.
    EXPECT_EQ(Controller::speed, 1.5f);
    EXPECT_EQ(swing->speed, 1.0f);
    stop();
    start();
    EXPECT_EQ(swing->speed, 1.5f);
}

TEST_F(ChairSwing, StopBeforeAnyStartChangesNothing) {
    // An open gate would reveal a Stop that shuts it without a ride to end.
    gate->openTheDoor();
    stop();
    tw.seconds(0.5);
    EXPECT_FALSE(swing->enabled());
    EXPECT_EQ(turn(), 0.0f);
    EXPECT_FALSE(musicPlaying());
    EXPECT_FALSE(gate->isClosed());
    EXPECT_TRUE(allChairsTouchable());
    EXPECT_TRUE(touchable(*rider));
    EXPECT_FALSE(touchable(*pair[1]));
    EXPECT_FALSE(tw.logs().containsError(""));
}
