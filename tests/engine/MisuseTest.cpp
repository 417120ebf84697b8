/*
 * Drives the engine through mistakes that game code can make: using dead handles, destroying
 * twice, starting work on destroyed or inactive objects and throwing from callbacks. Each is
 * expected to be refused, logged or quietly ignored while the frame carries on. Follower and
 * Thrower supply the hooks, delayed calls and routines, and the tests read counters and the
 * captured log. The last test covers the registry that resets class-wide state.
 */
#include <gtest/gtest.h>

#include "engine/core/Statics.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

class Follower final : public Behaviour {
    ENGINE_COMPONENT(Follower, Behaviour)

    Ref<SceneObject> target;
    // The first counter rises before the handle is followed and the last one after it, so a gap
    // between updates and stepped counts the calls that threw.
    int updates = 0, delayed = 0, stepped = 0;
    // Static, so it can be read after the follower itself has been freed.
    static inline int pings = 0;

    void onUpdate() override {
        ++updates;
        target->transform().translate({1, 0, 0}); // throws once the target is gone
        ++stepped;
    }
    void ping() { ++pings; }
    // Never finishes by itself, so it is still pending whenever its owner is destroyed.
    Routine forever() {
        for (;;) {
            co_await nextFrame();
            ++delayed;
        }
    }
};

// Throws what is not a standard exception from a hook, a delayed call and a routine.
class Thrower final : public Behaviour {
    ENGINE_COMPONENT(Thrower, Behaviour)
    void onStart() override { throw 1; }
    void onUpdate() override { throw 2; }
    void later() { throw 3; }
    Routine failing() {
        co_await nextFrame();
        throw 4;
    }
};

struct MisuseTest : ::testing::Test {
    harness::TestWorld tw;
};

} // namespace

TEST_F(MisuseTest, FollowingADeadHandleInAHookIsLoggedAndTheFrameGoesOn) {
    SceneObject& target = tw.object("Target");
    auto& f = tw.object("F").addComponent<Follower>();
    f.target = Ref<SceneObject>(target);
    tw.frame();
    EXPECT_EQ(f.stepped, 1);
    tw->destroy(target);
    tw.frame(); // still alive during this frame
    tw.frame();
    EXPECT_EQ(f.updates, 3);
    // The target is alive in frame one, awaiting destruction but still usable in frame two, and
    // gone in frame three. That makes three updates but two completed steps.
    EXPECT_EQ(f.stepped, 2);
    EXPECT_TRUE(tw.logs().containsError("onUpdate of Follower on \"F\" failed"));
    EXPECT_FALSE(f.target);
    EXPECT_EQ(f.target, nullptr);
}

TEST_F(MisuseTest, DestroyedComponentsNeverRunTheirPendingCallbacks) {
    SceneObject& o = tw.object("O");
    auto& f = o.addComponent<Follower>();
    // The target handle is empty here, so an enabled follower would throw in its update and log
    // the very word that the last check forbids.
    f.setEnabled(false);
    f.callLater(&Follower::ping, 0.1f);
    f.startRoutine(f.forever());
    bool tweenDone = false, tweenStepped = false;
    tween::moveX(o.transform(), 5.0f, 0.2f).onComplete([&] { tweenDone = true; }).onStep([&] {
        tweenStepped = true;
    });
    Ref<Follower> ref(f);
    tw->destroyNow(o);
    EXPECT_FALSE(ref);
    // Well past the 0.1 s delay and the 0.2 s tween, so both would have fired had they survived.
    tw.seconds(1.0);
    EXPECT_FALSE(tweenDone);
    EXPECT_FALSE(tweenStepped);
    EXPECT_FALSE(tw.logs().containsError("failed"));
}

TEST_F(MisuseTest, DestroyTwiceAndOtherMisuseAreNoOps) {
    SceneObject& o = tw.object("O");
    auto& f = o.addComponent<Follower>();
    f.setEnabled(false);
    Ref<SceneObject> dead(o);
    tw->destroy(o);
    tw->destroy(o); // pending already: quietly nothing
    tw.frame();
    EXPECT_FALSE(tw.logs().containsError("destroy"));
    tw->destroy(dead); // gone: reported
    tw->destroyNow(dead);
    // One report from destroy and one from destroyNow, both given a handle whose object is gone.
    EXPECT_EQ(tw.logs().count("already destroyed"), 2);

    SceneObject& p = tw.object("P");
    auto& g = p.addComponent<Follower>();
    g.setEnabled(false);
    tw->destroyNow(p);
    // Still addressable until the frame ends; every use is refused.
    EXPECT_EQ(g.startRoutine(g.forever()), 0u);
    EXPECT_TRUE(tw.logs().containsError("startRoutine on a destroyed Follower"));
    EXPECT_FALSE(tween::moveX(p.transform(), 1.0f, 1.0f).isActive());
    EXPECT_TRUE(tw.logs().containsError("tween on a destroyed target"));
    // The count is shared by all followers, so it starts from a known value.
    Follower::pings = 0;
    // Without the refusal, a zero delay would make this call due in the frame below.
    g.callLater(&Follower::ping, 0.0f);
    EXPECT_TRUE(tw.logs().containsError("callLater on a destroyed Follower"));
    tw.frame();
    EXPECT_EQ(Follower::pings, 0);
}

TEST_F(MisuseTest, TheTransformCannotBeRemovedAndInactiveObjectsStartNoRoutines) {
    SceneObject& o = tw.object("O");
    tw->destroy(o.transform());
    EXPECT_TRUE(tw.logs().containsError("cannot be removed"));
    auto& f = o.addComponent<Follower>();
    f.setEnabled(false);
    // The refusal depends on the object being inactive, and the log check below looks for that
    // reason.
    o.setActive(false);
    EXPECT_EQ(f.startRoutine(f.forever()), 0u);
    EXPECT_TRUE(tw.logs().containsError("is inactive"));
}

TEST_F(MisuseTest, AComponentDestroyedOnItsOwnLeavesTheObject) {
    SceneObject& o = tw.object("O");
    auto& f = o.addComponent<Follower>();
    f.setEnabled(false);
    Ref<Follower> ref(f);
    // Given a component instead of an object, destroy removes that component alone.
    tw->destroy(f);
    tw.frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.getComponent<Follower>(), nullptr);
    EXPECT_TRUE(o.alive());
}

TEST_F(MisuseTest, AnythingThrownFromAHookIsLoggedAndTheFrameGoesOn) {
    auto& t = tw.object("T").addComponent<Thrower>();
    // Placed after the thrower, so its two completed steps show that the exceptions didn't cut the
    // update pass short.
    auto& f = tw.object("F").addComponent<Follower>();
    f.target = Ref<SceneObject>(tw.object("Target"));
    t.callLater(&Thrower::later, 0.0f);
    t.startRoutine(t.failing());
    // The routine waits for a frame before it throws, so it needs frames to get there.
    tw.frames(2);
    EXPECT_EQ(f.stepped, 2);
    for (const char* hook : {"onStart", "onUpdate", "delayed call"})
        EXPECT_TRUE(tw.logs().containsError(std::string(hook) +
                                            " of Thrower on \"T\" failed: unknown exception"))
            << hook;
    // Routine failures have their own wording, which is why they aren't part of the loop above.
    EXPECT_TRUE(tw.logs().containsError("routine failed"));
}

TEST(StaticsTest, ResetPutsClassWideStateBack) {
    static int coins = 0;
    // The local is static, so the callback can reach it without a capture.
    statics::onReset("Wallet", [] { coins = 0; });
    coins = 50;
    statics::resetAll();
    EXPECT_EQ(coins, 0);
}
