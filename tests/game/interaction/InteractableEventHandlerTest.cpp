/*
 * A salt shaker is picked up and let go to check the tilt, picture, grains and looping sound that
 * its handler runs while it is held. The fixture's pickUp and letGo drive the real touch path, so
 * the handler reacts to the Interactable's own pick-up and release. The loop plays on one source
 * shared with other callers of the sound manager, which is why several cases check whose loop is
 * playing and who may stop it.
 */
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "game/interaction/InteractableEventHandler.h"
#include "tests/game/interaction/EffectsFixture.h"

using namespace parktest;
using park::Interactable;
using park::InteractableEventHandler;

namespace {

// A salt shaker that tilts, shows its open picture, sprinkles grains and hums while held.
struct InteractableEventHandlerTest : EffectsTest {
    Interactable* shaker = nullptr;
    ParticleSystem* grains = nullptr;
    InteractableEventHandler* effects = nullptr;

    InteractableEventHandlerTest() {
        ground("Floor", {0, -3}, {20, 1});
        shaker = &item("Shaker", {-2, 0}, 3);
        // A start angle other than zero lets the tests tell a return to the start from a return to
        // zero.
        shaker->transform().setLocalEulerAngles({0, 0, 10});
        // Without playing on awake, grains that are found playing were started by the handler.
        grains =
            &GameWorld::inactive<ParticleSystem>(at("Grains", {-2, 0.5f}, &shaker->transform()),
                                                 [](ParticleSystem& p) { p.playOnAwake = false; });
        effects = &GameWorld::inactive<InteractableEventHandler>(shaker->object(),
                                                                 [&](InteractableEventHandler& h) {
                                                                     h.isRotationOn = true;
                                                                     h.rotationAngle = 40;
                                                                     h.isSpriteChangeOn = true;
                                                                     h.mySprite = "Wide";
                                                                     h.grainPS = grains;
                                                                     h.soundToPlay = "hum";
                                                                 });
        tw.frame();
    }

    float angle() const { return shaker->transform().eulerAngles().z; }
    const std::string& sprite() const {
        return shaker->getComponent<SpriteRenderer>()->spriteName();
    }
    // A clip name among the voices is not enough, since a listed voice may have stopped; it must
    // also still be playing.
    bool loopPlays(const std::string& clip) {
        for (const auto& v : audio().voices())
            if (v.clip == clip && audio().isVoicePlaying(v.id)) return true;
        return false;
    }
    void pickUp(vec2 where = {-2, 0}) {
        tw.touchDown(0, px(where));
        tw.frame();
    }
    // Lifted over the floor, and the release resolved.
    void letGo(vec2 where = {1, -3}) {
        // The floor covers y from -3.5 to -2.5, so the default point lies on it and the shaker
        // stays where it was let go.
        tw.touchMove(0, px(where));
        tw.frame();
        tw.touchUp(0);
        tw.frame();
        tw.seconds(0.1);
    }
};

} // namespace

TEST_F(InteractableEventHandlerTest, WhileHeldItTiltsSprinklesAndHumsAndKeepsItsNewPicture) {
    EXPECT_EQ(sprite(), "Box");
    pickUp();
    EXPECT_EQ(sprite(), "Wide");
    EXPECT_TRUE(grains->isPlaying());
    EXPECT_TRUE(loopPlays("hum"));
    // The tilt runs from 10 to 40 degrees. Halfway through, only a loose range is checked, so the
    // test does not depend on the easing.
    tw.seconds(0.25);
    EXPECT_GT(angle(), 12.0f); // on its way
    EXPECT_LT(angle(), 38.0f);
    tw.seconds(0.3);
    EXPECT_NEAR(angle(), 40.0f, 0.01f);

    letGo();
    EXPECT_FALSE(grains->isPlaying());
    EXPECT_FALSE(loopPlays("hum"));
    // The source must lose its clip as well, not just stop playing.
    EXPECT_TRUE(sounds->loopSource->clip.empty());
    tw.seconds(0.22);
    EXPECT_NEAR(angle(), 10.0f, 0.01f); // back to its start angle in 0.2 s
    EXPECT_EQ(sprite(), "Wide");        // the picture is not changed back

    // The shaker now lies where the first letGo left it, so it is picked up there. A second hold
    // must not switch the picture back either.
    pickUp({1, -3});
    letGo({2, -3});
    EXPECT_EQ(sprite(), "Wide");
}

TEST_F(InteractableEventHandlerTest, ItsLoopReplacesTheOnePlayingAndSilencesTheLoopOnRelease) {
    sounds->PlayLoop("a"); // a ride's
    pickUp();
    EXPECT_FALSE(loopPlays("a"));
    EXPECT_TRUE(loopPlays("hum"));
    // The ride's loop was replaced, not paused, so the release leaves silence instead of bringing
    // it back.
    letGo();
    EXPECT_FALSE(loopPlays("a"));
    EXPECT_FALSE(loopPlays("hum"));
}

TEST_F(InteractableEventHandlerTest, OnlyWhatIsSwitchedOnRuns) {
    // These are changed after the first frame, so the handler has to look at its switches when the
    // item is picked up, not only once at the start.
    effects->isRotationOn = false;
    effects->isSpriteChangeOn = false;
    effects->grainPS = nullptr;
    effects->soundToPlay.clear();
    pickUp();
    tw.seconds(0.5);
    EXPECT_NEAR(angle(), 10.0f, 0.01f);
    EXPECT_EQ(sprite(), "Box");
    EXPECT_FALSE(grains->isPlaying());
    letGo();
    // The loop source must never have been given anything to play, not even a clip that ended at
    // once.
    EXPECT_TRUE(played(sounds->loopSource->object().path()).empty());
}

TEST_F(InteractableEventHandlerTest, SwitchedOffItFollowsNoPickUpAndOnAgainItFollowsOnce) {
    effects->setEnabled(false);
    pickUp();
    EXPECT_EQ(sprite(), "Box");
    EXPECT_FALSE(loopPlays("hum"));
    letGo();

    // Being switched on twice must not leave two subscriptions. A doubled one would start the hum
    // twice, and the count below would be 2.
    effects->setEnabled(true);
    effects->setEnabled(false);
    effects->setEnabled(true);
    pickUp({1, -3});
    // The count runs over the whole test, so it also proves that the pick-up made while switched
    // off started nothing.
    EXPECT_EQ(audio().countPlays("hum"), 1);
    letGo({2, -3});
    EXPECT_FALSE(loopPlays("hum"));
}

// The handler may stop the shared loop only while its own clip is on it. If a ride has taken the
// source meanwhile, the item's end must leave the ride's loop alone.
TEST_F(InteractableEventHandlerTest, AnItemTakenAwayWhileHeldEndsItsOwnLoopOnly) {
    struct Case {
        const char* name;
        bool destroyed; // else deactivated
        bool rideTookTheLoop;
    };
    const Case cases[] = {
        {"destroyed", true, false},
        {"hidden", false, false},
        {"destroyed after a ride took the loop", true, true},
        {"hidden after a ride took the loop", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Interactable& cup = item("Cup", {4, 0});
        GameWorld::inactive<InteractableEventHandler>(
            cup.object(), [](InteractableEventHandler& e) { e.soundToPlay = "hum"; });
        tw.frame();
        tw.touchDown(0, px({4, 0}));
        tw.frame();
        ASSERT_TRUE(loopPlays("hum"));
        if (c.rideTookTheLoop) sounds->PlayLoop("a");
        if (c.destroyed)
            tw->destroyNow(cup.object());
        else
            cup.object().setActive(false);
        // Checked with no frame in between, so the loop has to end during the destruction or
        // deactivation itself.
        EXPECT_FALSE(loopPlays("hum"));
        EXPECT_EQ(loopPlays("a"), c.rideTookTheLoop);
        // The finger is still down although its item is gone. Lifting it must not stop the ride's
        // loop late.
        tw.touchUp(0);
        tw.seconds(0.2);
        EXPECT_EQ(loopPlays("a"), c.rideTookTheLoop);
        // Each case needs a silent loop source and an empty spot at (4, 0), so the loop is stopped
        // and a cup that was only hidden is destroyed.
        sounds->StopLoop();
        if (!c.destroyed) tw->destroyNow(cup.object());
        tw.frame();
    }
}

TEST_F(InteractableEventHandlerTest, TheContractAsksForTheItemThePictureAndTheSoundManager) {
    SceneObject& o = tw.object("Lonely");
    o.setActive(false);
    auto& h = o.addComponent<InteractableEventHandler>();
    h.isSpriteChangeOn = true;
    h.soundToPlay = "hum";
    const auto lines = needs(o);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_TRUE(mentions(lines, "Interactable on it"));
    EXPECT_TRUE(mentions(lines, "a SpriteRenderer on it"));
    EXPECT_TRUE(mentions(lines, "a SoundManager"));

    // The picture and the sound manager are needed only while their effects are in use; the
    // Interactable is needed regardless.
    h.isSpriteChangeOn = false;
    h.soundToPlay.clear();
    EXPECT_EQ(needs(o).size(), 1u);
}
