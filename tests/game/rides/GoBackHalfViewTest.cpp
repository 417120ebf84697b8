#include "game/rides/GoBackHalfView.h"

#include <cmath>

#include "tests/game/rides/FerrisWheelFixture.h"

using namespace parktest;

namespace {

struct BackToBoarding : FerrisWheel {
    BackToBoarding() {
        rideView();
        tw.seconds(0.7); // the wheel is part way round
        clicksAtRide = clicks();
    }
    void pressBack() { press(kBackButton); }
    float turn() const { return wheelRide->transform().localEulerAngles().z; }

    int clicksAtRide = 0;
};

} // namespace

TEST_F(BackToBoarding, TheMusicStopsAndTheButtonsComeBackHalfASecondAfterThePress) {
    ASSERT_TRUE(musicPlaying());
    pressBack();
    EXPECT_EQ(clicks(), clicksAtRide + 1);
    EXPECT_FALSE(ps->activeSelf());
    EXPECT_EQ(fader->FadingDirection, 1);

    const double toButtons = until([&] { return back->activeSelf(); });
    EXPECT_NEAR(toButtons, 0.5, 1.5 / 60.0);
    EXPECT_TRUE(miniGame->activeSelf());
    EXPECT_FALSE(musicPlaying());
    // With the fader's default speed the camera is still in the ride view.
    EXPECT_TRUE(inRideView());
}

TEST_F(BackToBoarding, TheCameraComesBackAfterTheFadeAndTheWheelIsResetHalfASecondLater) {
    pressBack();
    const double toView = until([&] { return inBoardingView(); });
    EXPECT_NEAR(toView, 0.8, 1.5 / 60.0);
    EXPECT_TRUE(wheelRide->enabled());
    EXPECT_NE(turn(), 0.0f);

    const double toReset = until([&] { return !wheelRide->enabled(); });
    EXPECT_NEAR(toReset, 0.5, 1.5 / 60.0);
    EXPECT_NEAR(turn(), 0.0f, 1e-3f);
    EXPECT_EQ(fader->FadingDirection, -1);
    tw.seconds(0.5);
    EXPECT_NEAR(turn(), 0.0f, 1e-3f);
    // The cabins stay closed for the player to reopen.
    EXPECT_EQ(closedCabins(), 6);
}

TEST_F(BackToBoarding, TheCharacterComesBackWhenTheWheelIsDown) {
    pressBack();
    tw.seconds(2.9);
    EXPECT_FALSE(character->activeSelf());
    tw.seconds(0.2);
    EXPECT_TRUE(character->activeSelf());
    EXPECT_FLOAT_EQ(pos(*wheel).y, kBoardingY);
    const vec3 s = wheel->transform().localScale();
    EXPECT_FLOAT_EQ(s.x, 1.0f);
    EXPECT_FLOAT_EQ(s.y, 1.0f);

    // A rider put into a cabin after the round trip stays where it is put.
    SceneObject& rider = placeAt(tw, "Rider", kBoardingPlace);
    rider.transform().setParent(&cabins[0]->transform(), true);
    const vec3 p = pos(rider);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_NEAR(p.x, kBoardingPlace.x, 1e-4f);
    EXPECT_NEAR(p.y, kBoardingPlace.y, 1e-4f);
}

TEST_F(FerrisWheel, BackAtBoardingTheCabinThereIsTheOneThatOpens) {
    // Two cabins on before the ride: the reset puts cabin 0 back at the boarding place.
    for (int k = 0; k < 2; ++k) {
        press(vec2(0, kBoardingY));
        tw.seconds(1.1);
    }
    ASSERT_EQ(rotor->i, 2);
    rideView();
    press(kBackButton);
    tw.seconds(3.5);
    EXPECT_EQ(rotor->i, 0);
    const vec3 at = pos(cabins[0]->object());
    EXPECT_NEAR(at.x, kBoardingPlace.x, 1e-3f);
    EXPECT_NEAR(at.y, kBoardingPlace.y, 1e-3f);
    press(kBoardingPlace);
    EXPECT_EQ(cabins[0]->CurrentState(), park::lockerState::open);
    EXPECT_EQ(cabins[2]->CurrentState(), park::lockerState::close);
}
