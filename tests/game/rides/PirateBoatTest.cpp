/*
 * Presses the pirate boat's buttons and checks the scene after chosen waits: the speed bar, the
 * start, the stop, the way back and the scene contract. The waits stand on both sides of a step,
 * so one check proves it has not come too early and the next that it has come. After Start or the
 * way back, the camera moves between 0.7 s and 0.85 s of real time, and later steps are counted in
 * game time from there. Two poses come back throughout: boarding at (0, 9.56) with scale 0.9, and
 * riding at (0.174, 9.104) with scale 0.33.
 */
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/SceneContract.h"
#include "tests/game/rides/PirateBoatFixture.h"

using namespace parktest;
using park::ControllerPirateBoat;

namespace {

// Only x and y of the place are compared, so the z passed in has no effect. The scale must match
// exactly, with z left at 1. The trace names the part, which tells the boat from the front when a
// loop checks both.
void expectAt(const Animator& part, vec3 place, float scale) {
    SCOPED_TRACE(part.object().name());
    const vec3 p = part.transform().position();
    EXPECT_NEAR(p.x, place.x, 1e-4f);
    EXPECT_NEAR(p.y, place.y, 1e-4f);
    EXPECT_EQ(part.transform().localScale(), vec3(scale, scale, 1.0f));
}

float tilt(const Animator& part) {
    return part.transform().localEulerAngles().z;
}

} // namespace

TEST_F(PirateBoatTest, TheBarMovesBetweenItsThreePlacesAndClicksOnEveryPress) {
    // Speed goes with the bar's place: -0.286 gives 0.5, 0 gives 1 and 0.286 gives 1.5. The rows
    // that repeat the one before are presses against an end, where the bar stays but the click
    // still sounds.
    const struct {
        const char* button;
        float a;
        float speed;
    } presses[] = {{"right", 0.286f, 1.5f}, {"right", 0.286f, 1.5f}, {"right", 0.286f, 1.5f},
                   {"left", 0.0f, 1.0f},    {"left", -0.286f, 0.5f}, {"left", -0.286f, 0.5f}};
    int n = 0;
    for (const auto& p : presses) {
        SCOPED_TRACE(std::to_string(n));
        press(std::string(p.button) == "right" ? *right : *left);
        tw.seconds(0.3);
        EXPECT_EQ(ControllerPirateBoat::a, p.a);
        EXPECT_EQ(ControllerPirateBoat::speed, p.speed);
        EXPECT_NEAR(knob->transform().localPosition().x, p.a, 1e-5f);
        // EXPECT_EQ evaluates its arguments once, so n moves on by one per press. It is the trace
        // label, from 0, and the expected number of clicks, from 1 to 6.
        EXPECT_EQ(clicks(), ++n);
    }
}

TEST_F(PirateBoatTest, StartLocksFreezesFadesThenSwingsBothPartsAtTheBarSpeed) {
    // The door is opened first so that finding it closed later shows that Start closed it. The
    // press on left gives a speed of 0.5, which the parts must then take over, and its click is
    // why the count is read again before Start.
    door->openTheDoor();
    press(*left);
    const int before = clicks();
    // The fade's wait is real time; the delayed steps are game time, here twice as fast.
    Time::setScale(2.0f);
    press(*start);

    EXPECT_TRUE(door->isClosed());
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_FALSE(touchable(backButton));
    EXPECT_FALSE(touchable(rider0));
    EXPECT_FALSE(touchable(rider3));
    // These two colliders stay on while the riders' are switched off: the freeze picks out the
    // riders.
    EXPECT_TRUE(touchable(shared1a));
    EXPECT_TRUE(touchable(shared1b));
    EXPECT_FALSE(panelButton->activeSelf());
    EXPECT_TRUE(tw->find("Canvas/Hint"));
    EXPECT_FALSE(back->activeSelf());
    EXPECT_FALSE(miniGame->activeSelf());
    EXPECT_TRUE(ps->activeSelf());
    EXPECT_EQ(fader->FadingDirection, 1);

    // The checks at 0.7 s and 0.85 s enclose the camera's move. The boat must still be in its
    // boarding pose just after it.
    tw.seconds(0.7);
    EXPECT_EQ(cameraAt(), vec3(0, 0, -10));
    tw.seconds(0.15);
    EXPECT_EQ(cameraAt(), vec3(0, 7.46f, -10));
    expectAt(*boat, {0, 9.56f, 0}, 0.9f);
    EXPECT_FALSE(boat->enabled());

    // At twice the speed, one game second is half a real one. A camera move between 0.70 and 0.85
    // s therefore puts the parts in place between 1.20 and 1.35 s; the checks stand at 1.25 s and
    // 1.45 s.
    tw.seconds(0.4); // one game second after the camera moved
    EXPECT_FALSE(front->enabled());
    tw.seconds(0.2);
    for (const Animator* part : {boat, front}) {
        expectAt(*part, {0.174f, 9.104f, 0}, 0.33f);
        EXPECT_TRUE(part->enabled());
        EXPECT_EQ(part->speed, 0.5f);
    }
    EXPECT_EQ(fader->FadingDirection, -1);
    EXPECT_FALSE(touchable(backButton));
    EXPECT_EQ(audio().countPlays("hum"), 0);

    // The same reckoning for the next step: the checks stand at 1.75 s and 1.85 s after the press,
    // and the back button and the music must both come between them.
    tw.seconds(0.3); // one game second after the parts were placed
    EXPECT_FALSE(touchable(backButton));
    tw.seconds(0.1);
    EXPECT_TRUE(touchable(backButton));
    EXPECT_EQ(audio().countPlays("hum"), 1);
    EXPECT_GT(tilt(*boat), 1.0f);
    // Equal tilts show that both animators were started together and run at one speed; a part
    // enabled a frame late would differ.
    EXPECT_FLOAT_EQ(tilt(*boat), tilt(*front));
    EXPECT_EQ(cameraAt(), vec3(0, 7.46f, -10));
}

// Start closes the character panel, whose slide takes the camera home over 0.8 s of game
// time; at half speed it outlasts the fade's wait, and the ride view waits for it.
TEST_F(PirateBoatTest, ThePanelsClosingSlideDoesNotTakeTheRideViewBack) {
    panel->OpenPanel();
    tw.seconds(1.0);
    ASSERT_TRUE(panel->isCharacterPanelOpen);
    // Time is slowed only once the panel is fully open, so the opening takes its usual time and
    // just the closing is stretched: 0.8 game seconds become 1.6 real ones.
    Time::setScale(0.5f);
    press(*start);
    tw.seconds(1.4);
    EXPECT_LT(cameraAt().y, 1.0f); // still sliding home
    tw.seconds(0.3); // the slide ends 1.6 s after the press
    EXPECT_EQ(cameraAt(), vec3(0, 7.46f, -10));
    EXPECT_FALSE(panel->isCharacterPanelOpen);
    // Five real seconds are 2.5 game seconds here, enough for the two steps of one game second
    // that follow the camera's move.
    tw.seconds(5.0);
    EXPECT_EQ(cameraAt(), vec3(0, 7.46f, -10));
    expectAt(*boat, {0.174f, 9.104f, 0}, 0.33f);
    EXPECT_TRUE(touchable(backButton));
}

TEST_F(PirateBoatTest, StopFreezesTheSwingAndTheWayBackResetsItAndFreesTheRiders) {
    press(*start);
    // The camera's move and two steps of a second end before 3 s, so the music has begun. The
    // check on its voice needs that, as it reads through the pointer lastVoiceOf returns.
    tw.seconds(3.0);
    press(*stop);
    EXPECT_FALSE(boat->enabled());
    EXPECT_FALSE(front->enabled());
    EXPECT_TRUE(lastVoiceOf("hum")->stopped);
    // Above 1 the boat was caught in mid-swing, so an exactly equal tilt half a second later
    // proves that it stands still, not that it was never moving.
    const float frozen = tilt(*boat);
    EXPECT_GT(frozen, 1.0f);
    tw.seconds(0.5);
    EXPECT_EQ(tilt(*boat), frozen);
    expectAt(*boat, {0.174f, 9.104f, 0}, 0.33f);

    // What shares a seat is left as it is, here switched off.
    shared1a->setEnabled(false);
    const int before = clicks();
    press(*way);
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(fader->FadingDirection, 1);
    tw.seconds(0.7);
    EXPECT_EQ(cameraAt(), vec3(0, 7.46f, -10));
    tw.seconds(0.15);
    EXPECT_EQ(cameraAt(), vec3(0, 0, -10));
    // The camera is home, but the riders stay frozen until the next step, a second later.
    EXPECT_TRUE(ps->activeSelf());
    EXPECT_FALSE(touchable(rider0));

    tw.seconds(1.0); // a second after the camera moved
    EXPECT_FALSE(ps->activeSelf());
    EXPECT_EQ(fader->FadingDirection, -1);
    for (const Animator* part : {boat, front}) {
        expectAt(*part, {0, 9.56f, 0}, 0.9f);
        EXPECT_FALSE(part->enabled());
        // Switching the animator off keeps the pose it had, so the tilt frozen by Stop has to be
        // taken back to 0 separately.
        EXPECT_NEAR(tilt(*part), 0.0f, 1e-4f);
    }
    EXPECT_TRUE(character->activeSelf());
    EXPECT_TRUE(touchable(rider0));
    EXPECT_TRUE(touchable(rider3));
    EXPECT_FALSE(touchable(shared1a));
    EXPECT_FALSE(back->activeSelf());

    tw.seconds(0.7); // 2.5 s after the press
    EXPECT_TRUE(back->activeSelf());
    EXPECT_TRUE(miniGame->activeSelf());
    // The gate stays locked and the panel hidden.
    EXPECT_TRUE(door->isClosed());
    EXPECT_FALSE(panelButton->activeSelf());
    EXPECT_EQ(audio().countPlays("hum"), 1);
}

TEST_F(PirateBoatTest, StopThenStartAgainRunsTheWholeStartAtTheNewSpeed) {
    press(*start);
    tw.seconds(3.0);
    press(*stop);
    press(*right);
    tw.frame();
    // Moved off the ride place, the parts are placed again.
    boat->transform().setPosition({5, 5, 0});
    press(*start);
    // The first ride had made the back button touchable, so this shows that the second Start locks
    // it again.
    EXPECT_FALSE(touchable(backButton));
    EXPECT_EQ(fader->FadingDirection, 1);
    EXPECT_FALSE(boat->enabled());
    // The parts are placed at most 1.85 s after the press, 0.85 s for the camera and one second
    // more, so 1.9 s is just enough.
    tw.seconds(1.9);
    for (const Animator* part : {boat, front}) {
        expectAt(*part, {0.174f, 9.104f, 0}, 0.33f);
        EXPECT_TRUE(part->enabled());
        EXPECT_EQ(part->speed, 1.5f);
    }
    tw.seconds(1.0);
    EXPECT_TRUE(touchable(backButton));
    EXPECT_EQ(audio().countPlays("hum"), 2);
    EXPECT_FLOAT_EQ(tilt(*boat), tilt(*front));
}

TEST_F(PirateBoatTest, TheScenesNeedWhatEachButtonReaches) {
    // Builds one button alone and returns the contract's complaints, one per line. The object's
    // name sets the role, since the same controller serves Start, right, Stop and Middle. Only
    // this root is checked, so the fixture's own boat and door don't count as present.
    const auto needs = [&](const std::string& role) {
        SceneObject& root = tw.object("Lonely");
        // Switched off before the component is added, so that the button is not enabled with
        // nothing around it.
        root.setActive(false);
        SceneObject& o = tw.object(role, &root.transform());
        if (role == "Way")
            o.addComponent<park::GoToHalfViewPirateBoat>();
        else
            o.addComponent<ControllerPirateBoat>();
        std::string all;
        for (const LoadIssue& i : checkContracts("Pirate Boat", {&root}))
            all += i.message + "\n";
        tw->destroyNow(root);
        return all;
    };
    // Used both ways below: Start must ask for all of these, and the controller's other roles for
    // none of them.
    const std::vector<std::string> ofStart = {"an object \"BackButton (1)\" with a Collider",
                                              "an object \"Boat\"",
                                              "an object \"Canvas\"",
                                              "a ScreenFader",
                                              "a CharacterBarController",
                                              "its setting \"door\" set",
                                              "its setting \"PS\" set"};
    const struct {
        const char* role;
        std::vector<std::string> needed;
        std::vector<std::string> notNeeded;
    } cases[] = {
        {"Start", ofStart, {}},
        {"right", {"its setting \"speedBar\" set", "a Soundsss"}, ofStart},
        {"Stop", {"its setting \"front\" set"}, ofStart},
        {"Middle", {"its object named \"right\""}, ofStart},
        {"Way",
         {"an object \"BackButton (1)\" with a Collider", "an object \"Boat\"", "a ScreenFader",
          "its setting \"character\" set"},
         {"an object \"Canvas\""}},
    };
    for (const auto& c : cases) {
        const std::string all = needs(c.role);
        EXPECT_NE(all.find("a collider to be pressed on"), std::string::npos) << c.role;
        for (const auto& n : c.needed)
            EXPECT_NE(all.find(n), std::string::npos) << c.role << ": " << n << "\n" << all;
        for (const auto& n : c.notNeeded)
            EXPECT_EQ(all.find(n), std::string::npos) << c.role << ": " << n << "\n" << all;
    }
}
