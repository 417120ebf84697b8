/*
 * Checks how the engine's clock drives delayed calls, routines, tweens and physics steps. Each
 * test builds its own TestWorld and moves time by asking it for frames or seconds. One small
 * behaviour counts or flags what ran, and the tests compare that with the game time or real time
 * that passed.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

class Clocked final : public Behaviour {
    ENGINE_COMPONENT(Clocked, Behaviour)

    int calls = 0, repeats = 0, physicsSteps = 0;
    bool gameDone = false, realDone = false;
    float physicsDelta = 0;

    void onPhysicsStep() override {
        ++physicsSteps;
        // Read inside the hook, because the test expects the delta here to be the fixed step and
        // not the frame's delta.
        physicsDelta = Time::delta();
    }
    void call() { ++calls; }
    void repeat() { ++repeats; }
    Routine game() {
        co_await wait(0.5f);
        gameDone = true;
    }
    Routine real() {
        co_await waitRealtime(0.5f);
        realDone = true;
    }
};

} // namespace

TEST(TimeTest, ScaleZeroStopsGameTimeButNotRealTime) {
    harness::TestWorld tw;
    SceneObject& o = tw.object("O");
    auto& c = o.addComponent<Clocked>();
    c.callLater(&Clocked::call, 0.5f);
    c.startRoutine(c.game());
    c.startRoutine(c.real());
    tween::moveX(o.transform(), 10.0f, 0.5f).ease(tween::Ease::Linear);
    // One frame at scale 1 starts the tween and routines, so the stop is tested on work already
    // under way.
    tw.frame();
    const int stepsBefore = c.physicsSteps;
    const float xBefore = o.transform().position().x;
    Time::setScale(0.0f);
    tw.seconds(1.0);
    EXPECT_EQ(c.calls, 0);
    EXPECT_FALSE(c.gameDone);
    EXPECT_TRUE(c.realDone);
    EXPECT_EQ(o.transform().position().x, xBefore);
    EXPECT_EQ(c.physicsSteps, stepsBefore);
    EXPECT_FLOAT_EQ(Time::delta(), 0.0f);
    EXPECT_GT(Time::unscaledDelta(), 0.0f);

    Time::setScale(1.0f);
    // Game time resumes where it stopped: the one frame from before plus 0.6 s passes the 0.5 s
    // that each needs.
    tw.seconds(0.6);
    EXPECT_EQ(c.calls, 1);
    EXPECT_TRUE(c.gameDone);
    EXPECT_FLOAT_EQ(o.transform().position().x, 10.0f);
}

TEST(TimeTest, PhysicsStepsEveryFiftiethOfASecondOfGameTime) {
    harness::TestWorld tw;
    auto& c = tw.object("O").addComponent<Clocked>();
    tw.seconds(1.0);
    EXPECT_EQ(c.physicsSteps, 50);
    EXPECT_FLOAT_EQ(c.physicsDelta, Time::kPhysicsStep);
    Time::setScale(2.0f);
    // At scale 2 one real second holds two game seconds, so 100 steps join the first 50.
    tw.seconds(1.0);
    EXPECT_EQ(c.physicsSteps, 150);
}

TEST(TimeTest, DelayedCallsRepeatAndCancel) {
    harness::TestWorld tw;
    auto& c = tw.object("O").addComponent<Clocked>();
    c.callRepeating(&Clocked::repeat, 0.0f, 0.25f);
    c.callLater(&Clocked::call, 0.3f);
    EXPECT_TRUE(c.isCallPending(&Clocked::call));
    c.cancelCall(&Clocked::call);
    EXPECT_FALSE(c.isCallPending(&Clocked::call));
    tw.seconds(1.0);
    EXPECT_EQ(c.calls, 0);
    EXPECT_EQ(c.repeats, 5); // at 0, 0.25, 0.5, 0.75 and 1.0
    c.cancelAllCalls();
    tw.seconds(1.0);
    EXPECT_EQ(c.repeats, 5);
}

TEST(TimeTest, ClockCountsFramesAndTime) {
    harness::TestWorld tw;
    tw.frames(600);
    EXPECT_EQ(Time::frame(), 600u);
    EXPECT_NEAR(Time::now(), 10.0, 1e-6);
    // A negative scale is refused with an error and the old scale of 1 stays.
    Time::setScale(-1.0f);
    EXPECT_TRUE(tw.logs().containsError("time scale"));
    EXPECT_FLOAT_EQ(Time::scale(), 1.0f);
}
