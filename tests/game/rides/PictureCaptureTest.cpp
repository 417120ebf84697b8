/*
 * Takes pictures at a photo spot and follows the frame's y scale as it shuts to 0, flashes and
 * opens back to 1. The fixture joins the spot, the frame and a particle effect, with a counter on
 * the effect's object. Tests step frame by frame, because the shut moment is short and a second
 * press may cut into either movement.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "game/rides/PictureCapture.h"
#include "tests/game/rides/PropsFixture.h"

using namespace parktest;

namespace {

// Counts how often its object is switched on: each flash restarts the effect.
class Switches final : public Behaviour {
    ENGINE_COMPONENT(Switches, Behaviour)

    int on = 0;
    void onEnable() override { ++on; }
};

struct PhotoTest : PropsTest {
    Transform& frame = tw.object("Frame").transform();
    SceneObject& flashObject = tw.object("Flash");
    ParticleSystem* flash = nullptr;
    Switches* switches = nullptr;
    park::PictureCapture* spot = nullptr;

    PhotoTest() {
        flash = &GameWorld::inactive<ParticleSystem>(flashObject, [](ParticleSystem& ps) {
            ps.playOnAwake = false;
            ps.loop = false;
            ps.duration = 0.2f;
        });
        switches = &flashObject.addComponent<Switches>();
        SceneObject& o = tw.object("Photo Spot");
        o.addComponent<BoxCollider>();
        spot = &o.addComponent<park::PictureCapture>();
        spot->picture = &frame;
        spot->PS = flash;
        tw.frame();
        // Cleared after the first frame, so that switching on during setup is not taken for a
        // flash.
        switches->on = 0;
    }
    float height() const { return frame.localScale().y; }
    // The lowest the frame gets over `seconds` of frames.
    float lowestWithin(double seconds) {
        float lowest = height();
        // Adding 0.5 rounds to the nearest frame: 0.12 s is 7.2 frames and gives 7, and 0.1 s
        // gives 6 even if the product falls just short.
        for (int n = 0; n < static_cast<int>(seconds * 60.0 + 0.5); ++n) {
            tw.frame();
            lowest = std::min(lowest, height());
        }
        return lowest;
    }
};

} // namespace

TEST_F(PhotoTest, APressClicksShutsTheFrameFlashesAndOpensItAgain) {
    tap({0, 0});
    EXPECT_EQ(played(), std::vector<std::string>{"close"});
    // The flash waits for the frame to shut, so right after the tap none has happened.
    EXPECT_EQ(switches->on, 0);
    EXPECT_EQ(lowestWithin(0.12), 0.0f);
    EXPECT_EQ(switches->on, 1);
    EXPECT_TRUE(flash->isPlaying());
    tw.seconds(0.6);
    EXPECT_GT(height(), 0.2f);
    EXPECT_LT(height(), 1.0f);
    tw.seconds(0.65);
    EXPECT_EQ(height(), 1.0f);
    EXPECT_EQ(frame.localScale().x, 1.0f);
    EXPECT_EQ(switches->on, 1);
}

TEST_F(PhotoTest, ANewPressShutsTheFrameFromWhereverItIsAndFlashesOnce) {
    // The first delay interrupts the shutting, the second the reopening.
    for (double after : {0.05, 0.6}) {
        SCOPED_TRACE(after);
        switches->on = 0;
        spot->onPress();
        tw.seconds(after); // shutting, or opening again
        const float was = height();
        spot->onPress();
        // The sound count runs on over both passes, two presses each, while the flash counter is
        // reset.
        EXPECT_EQ(audio().countPlays("close"), after < 0.1 ? 2 : 4);
        tw.frame();
        tw.frame();
        EXPECT_LE(height(), was);
        EXPECT_EQ(lowestWithin(0.1), 0.0f);
        // Only the second picture's opening moves the frame: it never drops back.
        float last = height();
        // 75 frames are 1.25 s, enough for the frame to open fully.
        for (int n = 0; n < 75; ++n) {
            tw.frame();
            EXPECT_GE(height(), last) << "frame " << n;
            last = height();
        }
        EXPECT_EQ(height(), 1.0f);
        // A press at 0.05 s comes before the first flash and cancels it, leaving one; at 0.6 s the
        // first has already fired, making two.
        EXPECT_EQ(switches->on, after < 0.1 ? 1 : 2);
    }
}
