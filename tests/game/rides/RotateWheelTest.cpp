/*
 * Turns the Ferris wheel by presses at its boarding place, a sixth of a circle each time, and
 * checks its angle, the cabins and its count. The count must name the cabin at the boarding place,
 * the only one enabled to open.
 */
#include "game/rides/RotateWheel.h"

#include <cmath>

#include "tests/game/rides/FerrisWheelFixture.h"

using namespace parktest;

namespace {

struct Boarding : FerrisWheel {
    void turnOnce() {
        press(vec2(0, kBoardingY));
        // Long enough for a turn to end; a press during one would be ignored.
        tw.seconds(1.1);
    }
    // The angle about z in [0, 360).
    static float around(float degrees) {
        // fmod keeps the sign, so -60 becomes 300. Values just below zero stay as they are, or a
        // rounding error would read as almost 360.
        const float d = std::fmod(degrees, 360.0f);
        return d < -1e-3f ? d + 360.0f : d;
    }
    int enabledCabins() const {
        int n = 0;
        for (const auto* c : cabins)
            n += c->enabled();
        return n;
    }
};

} // namespace

TEST_F(Boarding, SixTurnsBringCabinZeroBackWithTheCabinsUprightOnTheWay) {
    EXPECT_EQ(rotor->i, 0);
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        turnOnce();
        EXPECT_EQ(rotor->i, k % 6);
        EXPECT_EQ(clicks(), k);
        EXPECT_NEAR(around(wheel->transform().eulerAngles().z), around(60.0f * k), 1e-2f);
        // Adding 1 before the remainder lets an upright cabin pass on either side of zero: 359.995
        // gives 0.995 and 0.005 gives 1.005.
        for (const auto* c : cabins)
            EXPECT_NEAR(std::fmod(around(c->transform().eulerAngles().z) + 1.0f, 360.0f), 1.0f,
                        1e-2f);
        // The cabin the wheel's count names is the one at the boarding place.
        const vec3 at = pos(cabins[static_cast<std::size_t>(rotor->i)]->object());
        EXPECT_NEAR(at.x, kBoardingPlace.x, 1e-3f);
        EXPECT_NEAR(at.y, kBoardingPlace.y, 1e-3f);
    }
    EXPECT_TRUE(touchable(*wheel));
}

TEST_F(Boarding, APressWhileTheWheelTurnsIsIgnored) {
    press(vec2(0, kBoardingY));
    tw.seconds(0.5);
    EXPECT_FALSE(touchable(*wheel));
    press(vec2(0, kBoardingY));
    tw.seconds(1.0);
    EXPECT_EQ(rotor->i, 1);
    EXPECT_EQ(clicks(), 1);
    EXPECT_NEAR(around(wheel->transform().eulerAngles().z), 60.0f, 1e-2f);
    EXPECT_TRUE(touchable(*wheel));
}

TEST_F(Boarding, OnlyTheCabinAtTheBoardingPlaceOpensForTheChild) {
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(enabledCabins(), 1);
        EXPECT_TRUE(cabins[static_cast<std::size_t>(rotor->i)]->enabled());
        turnOnce();
    }
    // Cabin 1 away from the boarding place does not open; once turned there it does.
    const vec3 away = pos(*closedPictures[1]);
    press(vec2(away));
    EXPECT_EQ(cabins[1]->CurrentState(), park::lockerState::close);
    press(kBoardingPlace);
    EXPECT_EQ(cabins[0]->CurrentState(), park::lockerState::open);
    // Closed by hand before the turn, so that its state at the end shows whether the second press
    // reached cabin 1 alone.
    cabins[0]->CurrentState(park::lockerState::close);
    turnOnce();
    press(kBoardingPlace);
    EXPECT_EQ(cabins[1]->CurrentState(), park::lockerState::open);
    EXPECT_EQ(cabins[0]->CurrentState(), park::lockerState::close);
}
