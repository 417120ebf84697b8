#include "game/rides/FerrisWheelControl.h"

#include "engine/tween/Tween.h"
#include "tests/game/rides/FerrisWheelFixture.h"

using namespace parktest;
using park::FerrisWheelControl;

TEST_F(FerrisWheel, StartClosesTheCabinsAndHidesWhatTheRideViewHasNoRoomFor) {
    for (auto* c : cabins)
        c->CurrentState(park::lockerState::open);
    start();
    EXPECT_FALSE(touchable(*backButton));
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(back->activeSelf());
    EXPECT_FALSE(miniGame->activeSelf());
    EXPECT_EQ(closedCabins(), 6);
    EXPECT_FALSE(character->activeSelf());
    EXPECT_TRUE(ps->activeSelf());
    EXPECT_EQ(fader->FadingDirection, 1);
    EXPECT_FALSE(wheelRide->enabled());

    tw.seconds(3.1);
    EXPECT_FLOAT_EQ(pos(*wheel).y, 6.5f);
    const vec3 s = wheel->transform().localScale();
    EXPECT_FLOAT_EQ(s.x, 0.6f);
    EXPECT_FLOAT_EQ(s.y, 0.8f);
    // Its own z scale is kept, so that what is put in a cabin later lands where it is put.
    EXPECT_FLOAT_EQ(s.z, 1.0f);
}

TEST(FerrisWheelStart, TheRideViewComesAfterTheFadeInRealTimeAndTheWheelTurnsHalfASecondLater) {
    const struct {
        float fadingSpeed;
        float timeScale;
    } cases[] = {{0.8f, 1.0f}, {0.8f, 0.5f}, {0.4f, 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fadingSpeed << " at time scale " << c.timeScale);
        FerrisWheelScene w;
        w.fader->FadingSpeed = c.fadingSpeed;
        w.right();
        Time::setScale(c.timeScale);
        w.start();

        const double toView = w.until([&] { return w.inRideView(); });
        EXPECT_NEAR(toView, c.fadingSpeed, 1.5 / 60.0);
        // The fade towards covered runs in game time: not yet complete.
        EXPECT_LT(w.fader->opacity(), 1.0f);
        EXPECT_FLOAT_EQ(w.camera->transform().position().z, -10.0f);
        EXPECT_FALSE(w.wheelRide->enabled());

        const double toTurning = w.until([&] { return w.wheelRide->enabled(); });
        EXPECT_NEAR(toTurning, 0.5 / c.timeScale, 1.5 / 60.0);
        EXPECT_EQ(w.wheelRide->speed, 1.5f);
        EXPECT_EQ(w.fader->FadingDirection, -1);
        EXPECT_FALSE(RideScene::touchable(*w.backButton));
        EXPECT_FALSE(w.musicPlaying());

        const double toMusic = w.until([&] { return w.musicPlaying(); });
        EXPECT_NEAR(toMusic, 1.0 / c.timeScale, 1.5 / 60.0);
        EXPECT_TRUE(RideScene::touchable(*w.backButton));
        Time::setScale(1.0f);
    }
}

// Start closes the character panel, whose slide moves the camera home for a while; a camera
// still sliding when the fade has been waited for would be taken back by the slide's end.
TEST(FerrisWheelStart, TheRideViewWaitsForACameraStillSlidingHome) {
    FerrisWheelScene w;
    engine::tween::moveY(w.camera->transform(), 0.0f, 2.0f); // the panel's slide, say
    w.start();
    const double toView = w.until([&] { return w.inRideView(); });
    EXPECT_NEAR(toView, 2.0, 2.5 / 60.0) << "not before the slide has ended";
    w.tw.seconds(1.0);
    EXPECT_TRUE(w.inRideView());
}

TEST_F(FerrisWheel, StopFreezesTheWheelAndStaysInTheRideView) {
    rideView();
    ASSERT_TRUE(musicPlaying());
    stop();
    const float frozen = wheelRide->transform().localEulerAngles().z;
    tw.seconds(0.5);
    EXPECT_EQ(wheelRide->transform().localEulerAngles().z, frozen);
    EXPECT_FALSE(wheelRide->enabled());
    EXPECT_FALSE(musicPlaying());
    EXPECT_TRUE(inRideView());
    EXPECT_FALSE(back->activeSelf());
    EXPECT_EQ(closedCabins(), 6);
    EXPECT_EQ(clicks(), 2);

    // Bar moved while turning: only the next Start takes it.
    start();
    tw.seconds(2);
    right();
    EXPECT_EQ(wheelRide->speed, 1.0f);
    EXPECT_TRUE(inRideView());
}

TEST_F(FerrisWheel, StopBeforeAnyStartChangesNothing) {
    cabins[0]->CurrentState(park::lockerState::open);
    stop();
    tw.seconds(1);
    EXPECT_FALSE(wheelRide->enabled());
    EXPECT_FALSE(musicPlaying());
    EXPECT_TRUE(inBoardingView());
    EXPECT_TRUE(back->activeSelf());
    EXPECT_TRUE(character->activeSelf());
    EXPECT_EQ(closedCabins(), 5);
    EXPECT_FALSE(tw.logs().containsError(""));
}
