/*
 * Checks how Input turns touch and back key events into a state for each frame. Tests queue events
 * on the TestWorld and run frames, since nothing shows before a frame has read it; small helpers
 * then write the touches and the pointer flags as short strings to compare. The main rule is that
 * every phase gets a frame of its own, even if a finger goes down and up between two frames. The
 * rest covers list order, the choice of primary pointer and the back key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// Gives the phase's name for the strings that touches() builds.
const char* name(TouchPhase p) {
    switch (p) {
    case TouchPhase::Began:
        return "Began";
    case TouchPhase::Moved:
        return "Moved";
    case TouchPhase::Stationary:
        return "Stationary";
    case TouchPhase::Ended:
        return "Ended";
    case TouchPhase::Canceled:
        return "Canceled";
    }
    // Reached only by a value that is none of the phases above.
    return "?";
}

// This frame's touches as "<finger>:<phase>", in list order.
std::string touches() {
    std::string out;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::touch(i);
        if (!out.empty()) out += ' ';
        out += std::to_string(t.fingerId) + ":" + name(t.phase);
    }
    return out;
}

// "pressed held released" flags of the primary pointer, as letters.
std::string pointer() {
    // A fresh press reads "PH-", a finger that stays down "-H-", and the frame of the lift "--R",
    // when it no longer counts as held.
    std::string out;
    out += Input::pointerPressed() ? 'P' : '-';
    out += Input::pointerHeld() ? 'H' : '-';
    out += Input::pointerReleased() ? 'R' : '-';
    return out;
}

} // namespace

TEST(InputTouchTest, AFingerGoesThroughItsPhasesFrameByFrame) {
    harness::TestWorld tw;
    tw.touchDown(1, {10, 20});
    EXPECT_EQ(Input::touchCount(), 0) << "nothing is seen before the next frame reads it";

    tw.frame();
    ASSERT_EQ(touches(), "1:Began");
    EXPECT_EQ(Input::touch(0).position, vec2(10, 20));
    // A new touch has no earlier position to differ from, so its delta is zero.
    EXPECT_EQ(Input::touch(0).delta, vec2(0, 0));

    tw.frame();
    EXPECT_EQ(touches(), "1:Stationary");

    tw.touchMove(1, {15, 20});
    tw.frame();
    EXPECT_EQ(touches(), "1:Moved");
    EXPECT_EQ(Input::touch(0).delta, vec2(5, 0));

    // Moves between two frames add up.
    tw.touchMove(1, {16, 20});
    tw.touchMove(1, {18, 25});
    tw.frame();
    EXPECT_EQ(touches(), "1:Moved");
    EXPECT_EQ(Input::touch(0).position, vec2(18, 25));
    // Measured from the last frame's position, not from the last event: 18 - 15 = 3 and 25 - 20 =
    // 5.
    EXPECT_EQ(Input::touch(0).delta, vec2(3, 5));

    tw.touchMove(1, {18, 25}); // to where it already is
    tw.frame();
    EXPECT_EQ(touches(), "1:Stationary");
    EXPECT_EQ(Input::touch(0).delta, vec2(0, 0));

    tw.touchUp(1);
    tw.frame();
    EXPECT_EQ(touches(), "1:Ended");
    // A lift without a position leaves the touch where it last was.
    EXPECT_EQ(Input::touch(0).position, vec2(18, 25));

    tw.frame();
    EXPECT_EQ(touches(), "");
}

TEST(InputTouchTest, EventsBetweenTwoFramesAreNeverLost) {
    struct Case {
        const char* what;
        // A plain function pointer, so the scripts can capture nothing and get the world as their
        // argument.
        void (*script)(harness::TestWorld&);
        std::vector<std::string> frames; // touches() in each following frame
    };
    // An event that would hide a phase waits for a later frame. With two taps of finger 0, the
    // second Began has to wait until the first Ended has been shown, so four events take four
    // frames. The waiting is per finger: finger 2 begins in the same frame as finger 1, whose lift
    // is still held back.
    const Case cases[] = {
        {"a tap inside one frame",
         [](harness::TestWorld& tw) {
             tw.touchDown(0, {5, 5});
             tw.touchUp(0);
         },
         {"0:Began", "0:Ended", ""}},
        {"two taps inside one frame",
         [](harness::TestWorld& tw) {
             tw.touchDown(0, {5, 5});
             tw.touchUp(0);
             tw.touchDown(0, {7, 7});
             tw.touchUp(0);
         },
         {"0:Began", "0:Ended", "0:Began", "0:Ended", ""}},
        {"a cancel shows one frame too",
         [](harness::TestWorld& tw) {
             tw.touchDown(2, {5, 5});
             tw.touchCancel(2);
         },
         {"2:Began", "2:Canceled", ""}},
        {"a waiting finger does not hold up another",
         [](harness::TestWorld& tw) {
             tw.touchDown(1, {1, 1});
             tw.touchUp(1);
             tw.touchDown(2, {2, 2});
         },
         {"1:Began 2:Began", "1:Ended 2:Stationary", "2:Stationary"}},
        {"strays are ignored: a move or a lift of no finger",
         [](harness::TestWorld& tw) {
             tw.touchMove(4, {1, 1});
             tw.touchUp(5);
         },
         {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::TestWorld tw;
        c.script(tw);
        // The frames must run one after the other in the same world, because each string depends
        // on what the frames before it have used up.
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            tw.frame();
            EXPECT_EQ(touches(), c.frames[i]) << "frame " << i + 1;
        }
    }
}

TEST(InputTouchTest, FingersAreListedInTheOrderTheyWentDown) {
    harness::TestWorld tw;
    // The higher id goes down first, so sorting by id would give a different list.
    tw.touchDown(7, {0, 0});
    tw.frame();
    tw.touchDown(3, {1, 1});
    tw.touchMove(7, {2, 2});
    tw.frame();
    EXPECT_EQ(touches(), "7:Moved 3:Began");
    tw.touchUp(7);
    tw.frame();
    EXPECT_EQ(touches(), "7:Ended 3:Stationary");
    tw.frame();
    EXPECT_EQ(touches(), "3:Stationary");
    ASSERT_NE(Input::current().findTouch(3), nullptr);
    // Finger 7 ended a frame ago, so it can no longer be found.
    EXPECT_EQ(Input::current().findTouch(7), nullptr);
}

TEST(InputTouchTest, AskingForATouchOutOfRangeLogsAndGivesAnEmptyOne) {
    harness::TestWorld tw;
    tw.frame();
    // No finger is down, so even index 0 is out of range. The result has finger -1 and the phase
    // Canceled, which no caller can take for a live touch.
    const Touch t = Input::touch(0);
    EXPECT_EQ(t.fingerId, -1);
    EXPECT_EQ(t.phase, TouchPhase::Canceled);
    EXPECT_TRUE(tw.logs().containsError("Input::touch(0) is out of range"));
}

TEST(InputTouchTest, ThePrimaryPointerIsTheFirstFingerDownUntilItIsLifted) {
    harness::TestWorld tw;
    tw.frame();
    EXPECT_EQ(pointer(), "---");

    tw.touchDown(3, {100, 50});
    tw.frame();
    EXPECT_EQ(pointer(), "PH-");
    EXPECT_EQ(Input::pointerPosition(), vec2(100, 50));

    tw.touchDown(4, {500, 500}); // a second finger does not take over
    tw.touchMove(3, {110, 60});
    tw.frame();
    EXPECT_EQ(pointer(), "-H-");
    EXPECT_EQ(Input::pointerPosition(), vec2(110, 60));

    // A lift may bring its own last position, which the pointer then takes on.
    tw.touchUp(3, {120, 70});
    tw.frame();
    EXPECT_EQ(pointer(), "--R");
    EXPECT_EQ(Input::pointerPosition(), vec2(120, 70));

    // Finger 4 is still down, but only a new press makes a primary pointer.
    tw.frame();
    EXPECT_EQ(pointer(), "---");
    EXPECT_EQ(Input::pointerPosition(), vec2(120, 70)) << "the last position is kept";

    tw.touchDown(5, {9, 9});
    tw.frame();
    EXPECT_EQ(pointer(), "PH-");
    // Finger 4 has been down for longer, but finger 5 made the new press.
    EXPECT_EQ(Input::current().pointer().finger, 5);

    tw.touchCancel(5);
    tw.frame();
    EXPECT_EQ(pointer(), "--R") << "a cancel releases";
    // The flags show a cancel as a plain release; only this field tells them apart.
    EXPECT_TRUE(Input::current().pointer().canceled);
}

TEST(InputTouchTest, TheBackKeyIsDownForOneFrameAndHeldUntilReleased) {
    harness::TestWorld tw;
    // Press and release arrive together, yet the key still shows as down and held for one whole
    // frame before it is let go.
    tw.backKey();
    tw.frame();
    EXPECT_TRUE(Input::backDown());
    EXPECT_TRUE(Input::backHeld());
    tw.frame();
    EXPECT_FALSE(Input::backDown());
    EXPECT_FALSE(Input::backHeld());

    tw.input().backDown();
    // The first of these frames sees the press; by the third only the held state is left.
    tw.frames(3);
    EXPECT_FALSE(Input::backDown());
    EXPECT_TRUE(Input::backHeld());
    tw.input().backDown(); // a repeat while held is not a new press
    tw.frame();
    EXPECT_FALSE(Input::backDown());
    tw.input().backUp();
    tw.frame();
    EXPECT_FALSE(Input::backHeld());
}
