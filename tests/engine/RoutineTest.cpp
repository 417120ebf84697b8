/*
 * Checks when routines resume and what ends them. The tests start coroutines on a component, move
 * a simulated clock on by frames or seconds, then look at what the coroutines left behind: labels
 * in a list, a counter or a logged error. Labels are pushed as the steps run, so the list also
 * shows their order.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

class Waiter final : public Behaviour {
    ENGINE_COMPONENT(Waiter, Behaviour)

    std::vector<std::string> seen;

    Routine gameTime(float s) {
        co_await wait(s);
        seen.push_back("game");
    }
    Routine realTime(float s) {
        co_await waitRealtime(s);
        seen.push_back("real");
    }
    Routine frames() {
        seen.push_back("frame0");
        co_await nextFrame();
        seen.push_back("frame1");
        co_await nextFrame();
        seen.push_back("frame2");
    }
    Routine until(const bool& flag) {
        // The flag is held by reference and read again at each poll, so the caller's variable must
        // outlive the routine.
        co_await waitUntil([&flag] { return flag; });
        seen.push_back("until");
    }
    Routine child() {
        co_await wait(0.1f);
        seen.push_back("child");
    }
    Routine parent() {
        co_await child();
        seen.push_back("parent");
    }
    Routine failing() {
        // Waiting a frame first moves the throw out of startRoutine and into a later frame step.
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
    void later() { seen.push_back("later"); }
};

struct RoutineTest : ::testing::Test {
    // Declaration order matters: tw makes obj, and obj holds w.
    harness::TestWorld tw;
    SceneObject& obj = tw.object("W");
    Waiter& w = obj.addComponent<Waiter>();
};

} // namespace

TEST_F(RoutineTest, GameTimeWaitResumesOnTheFrameItIsDue) {
    w.startRoutine(w.gameTime(0.1f));
    tw.frames(5);
    EXPECT_TRUE(w.seen.empty());
    tw.frame(); // six frames of 1/60 s are 0.1 s
    EXPECT_EQ(w.seen, std::vector<std::string>{"game"});
}

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndStepsOneFrameAtATime) {
    w.startRoutine(w.frames());
    EXPECT_EQ(w.seen, std::vector<std::string>{"frame0"});
    tw.frame();
    EXPECT_EQ(w.seen.size(), 2u);
    tw.frame();
    EXPECT_EQ(w.seen.size(), 3u);
}

TEST_F(RoutineTest, WaitUntilAndNestedRoutines) {
    bool flag = false;
    w.startRoutine(w.until(flag));
    w.startRoutine(w.parent());
    // Three frames are 0.05 s, half of the child's wait. The next three complete 0.1 s: "until"
    // comes on the first of them, "child" on the last, and the parent resumes in that same frame.
    tw.frames(3);
    EXPECT_TRUE(w.seen.empty());
    flag = true;
    tw.frames(3);
    EXPECT_EQ(w.seen, (std::vector<std::string>{"until", "child", "parent"}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButNotDelayedCalls) {
    w.startRoutine(w.gameTime(0.5f));
    w.callLater(&Waiter::later, 0.5f);
    obj.setActive(false);
    obj.setActive(true); // coming back does not revive the routine
    // One second is well past both 0.5 s delays, so a missing "game" means the routine was
    // stopped, not that it is still waiting.
    tw.seconds(1.0);
    EXPECT_EQ(w.seen, std::vector<std::string>{"later"});
}

TEST_F(RoutineTest, StopRoutineAndStopAll) {
    RoutineId a = w.startRoutine(w.gameTime(0.1f));
    w.startRoutine(w.realTime(0.1f));
    // Stops one routine by its id; the real-time one, started on the same component, must go on.
    w.stopRoutine(a);
    tw.seconds(0.5);
    EXPECT_EQ(w.seen, std::vector<std::string>{"real"});
    w.startRoutine(w.gameTime(0.1f));
    w.stopAllRoutines();
    tw.seconds(0.5);
    EXPECT_EQ(w.seen, std::vector<std::string>{"real"});
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
    w.startRoutine(w.failing());
    tw.frames(2);
    EXPECT_TRUE(tw.logs().containsError("boom"));
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectStopsSafely) {
    struct SelfOff final : Behaviour {
        ENGINE_COMPONENT(SelfOff, Behaviour)
        int after = 0;
        Routine run() {
            co_await nextFrame();
            object().setActive(false);
            ++after; // still runs to the next wait: the step is under way
            co_await nextFrame();
            ++after;
        }
    };
    auto& s = tw.object("S").addComponent<SelfOff>();
    s.startRoutine(s.run());
    tw.frames(4);
    // Four frames leave time for a second resumption, which would make this 2.
    EXPECT_EQ(s.after, 1);
}
