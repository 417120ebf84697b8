/*
 * Checks that a ride's Start and Stop buttons turn the carousel, its music and the touchability of
 * riders and horse figures on and off together. The fixture wires four buttons to one knob, one
 * animator and three seats, and tests drive them by pressing at their places on screen. Left and
 * right move the knob, which takes a moment, and Start then takes its speed from where the knob
 * stands. A speed press therefore needs a short wait before Start.
 */
#include "game/rides/ControllerMerrygoRound.h"

#include <string>
#include <vector>

#include "tests/game/rides/RidesFixture.h"

using namespace parktest;
using park::ControllerMerrygoRound;

namespace {

// The merry-go-round: three seats on the turning ride (the first holds one rider, the second
// two objects, one of them switched off, the third none), the three horse figures under
// "MerrygoRoundHorses", each with its touchable part as first child, and the four buttons.
struct MerrygoRound : RidesTest {
    Animator* carousel = nullptr;
    SceneObject* rider = nullptr;
    std::vector<SceneObject*> pair;
    std::vector<SceneObject*> figures;

    MerrygoRound() {
        SceneObject& bar = placeAt(tw, "Bar", {0, -4});
        Transform& knob = placeAt(tw, "Knob", {0, -4}, &bar.transform()).transform();
        carousel = &ride("Merrygo Round");
        std::vector<Transform*> seats;
        for (int n = 0; n < 3; ++n)
            seats.push_back(&placeAt(tw, "Horse " + std::to_string(n + 1),
                                     {-4.0f + 4.0f * static_cast<float>(n), 3},
                                     &carousel->transform())
                                 .transform());
        rider = &pressable("Rider", {-4, 3}, seats[0]);
        pair = {&pressable("Bag", {0, 3}, seats[1]), &pressable("Hat", {0, 3}, seats[1])};
        // Off before any ride begins, so the tests can tell whether Stop restores colliders or
        // simply switches them on.
        pair[1]->getComponent<Collider>()->setEnabled(false);

        SceneObject& horses = placeAt(tw, "MerrygoRoundHorses", {0, 1});
        for (int n = 0; n < 3; ++n) {
            SceneObject& figure =
                placeAt(tw, "Figure " + std::to_string(n), {0, 1}, &horses.transform());
            // The body is the figure's only child, and so its first, which is the part expected to
            // lose and regain its touch.
            figures.push_back(
                &pressable("Body", {-4.0f + 4.0f * static_cast<float>(n), 1}, &figure.transform()));
        }

        // All four get the same fields and differ only in name and place. The places must match
        // the points that start, stop and the tests press.
        for (auto [name, x] : {std::pair{"right", 3.0f}, std::pair{"left", -3.0f},
                               std::pair{"Start", 6.0f}, std::pair{"Stop", -6.0f}})
            pressable<ControllerMerrygoRound>(name, {x, -2}, [&](ControllerMerrygoRound& c) {
                c.speedBar = &knob;
                c.chairSwing = carousel;
                c.horse1 = seats[0];
                c.horse2 = seats[1];
                c.horse3 = seats[2];
            });
        tw.frame();
    }
    void start() { press({6, -2}); }
    void stop() { press({-6, -2}); }

    float turn() const { return carousel->transform().localEulerAngles().z; }
    // Adds up true and false as 1 and 0, so the result runs from 0, all held, to 3, all free.
    int touchableFigures() const {
        int n = 0;
        for (const SceneObject* f : figures)
            n += touchable(*f);
        return n;
    }
};

} // namespace

TEST_F(MerrygoRound, StartTurnsItAtTheBarSpeedWithRidersAndHorsesHeld) {
    press({-3, -2}); // left: the slow end
    tw.seconds(0.3);
    start();
    // One click for left and one for Start.
    EXPECT_EQ(clicks(), 2);
    EXPECT_TRUE(musicPlaying());
    EXPECT_TRUE(carousel->enabled());
    EXPECT_EQ(carousel->speed, 0.5f);
    EXPECT_FALSE(touchable(*rider));
    EXPECT_EQ(touchableFigures(), 0);
    // The seat with two objects is left alone while the ride runs: the bag stays touchable and the
    // hat stays off. Only the seat with a single rider has it held.
    EXPECT_TRUE(touchable(*pair[0]));
    EXPECT_FALSE(touchable(*pair[1]));
    tw.seconds(0.5);
    EXPECT_NE(turn(), 0.0f);
}

TEST_F(MerrygoRound, StopFreezesItAndLetsRidersAndHorsesBeTouchedAgain) {
    start();
    tw.seconds(0.5);
    stop();
    // Taken straight after Stop, so the exact comparison half a second later would catch even a
    // slight drift.
    const float frozen = turn();
    tw.seconds(0.5);
    EXPECT_EQ(turn(), frozen);
    EXPECT_FALSE(carousel->enabled());
    EXPECT_FALSE(musicPlaying());
    EXPECT_TRUE(touchable(*rider));
    EXPECT_EQ(touchableFigures(), 3);
    EXPECT_TRUE(touchable(*pair[0]));
    // The hat was off before the ride, and Stop must not switch it on.
    EXPECT_FALSE(touchable(*pair[1]));

    // Start again after Stop: the ride resumes where it stood, at the bar's new speed.
    press({3, -2});
    // Gives the knob time to reach the fast end; Start then reads 1.5, where the left end gives
    // 0.5.
    tw.seconds(0.3);
    start();
    EXPECT_EQ(carousel->speed, 1.5f);
    tw.frames(2);
    EXPECT_NE(turn(), frozen);
}

// Stop has no earlier Start to undo here, so colliders must stay as authored: rider and figures
// on, hat off.
TEST_F(MerrygoRound, StopBeforeAnyStartChangesNothing) {
    stop();
    tw.seconds(0.5);
    EXPECT_FALSE(carousel->enabled());
    EXPECT_EQ(turn(), 0.0f);
    EXPECT_FALSE(musicPlaying());
    EXPECT_TRUE(touchable(*rider));
    EXPECT_EQ(touchableFigures(), 3);
    EXPECT_FALSE(touchable(*pair[1]));
    EXPECT_FALSE(tw.logs().containsError(""));
}
