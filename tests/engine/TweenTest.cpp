/*
 * Checks the tween functions against a world that runs 60 frames a second, so 0.2 s is 12 frames
 * and 0.5 s is 30. The tests start tweens on a shared object or on new ones, advance the world and
 * read the target's values halfway or after the end. They cover easing, exact end values, separate
 * axes, rotation modes, pausing, killing, delays, time scale and chaining from a completion
 * callback. End values are often compared with EXPECT_EQ, because a finished tween must land on
 * its target without rounding error.
 */
#include <gtest/gtest.h>

#include "engine/core/Colored.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

// A component whose colour is a plain field, so a colour tween can be tested through the Colored
// interface without any UI.
class Tint final : public Component, public Colored {
    ENGINE_COMPONENT(Tint, Component)
    vec4 c{1, 1, 1, 1};
    vec4 color() const override { return c; }
    void setColor(vec4 v) override { c = v; }
};

// The members depend on their order: the world must exist before the object is made in it, and the
// object before its transform is taken.
struct TweenTest : ::testing::Test {
    harness::TestWorld tw;
    SceneObject& obj = tw.object("Item");
    Transform& t = obj.transform();
};

} // namespace

TEST_F(TweenTest, EndsExactlyOnTargetAfterItsDurationWithOutQuadByDefault) {
    int steps = 0;
    bool done = false;
    tween::move(t, {4, 2, 0}, 0.5f).onStep([&] { ++steps; }).onComplete([&] { done = true; });
    tw.frames(15); // half the time: out-quad is three quarters of the way
    // Out-quad at half time gives 1 - (1 - 0.5)² = 0.75, and 0.75 of the way to 4 is 3.
    EXPECT_NEAR(t.position().x, 3.0f, 1e-4f);
    EXPECT_FALSE(done);
    tw.frames(15);
    EXPECT_TRUE(done);
    // One step per frame, the finishing frame included.
    EXPECT_EQ(steps, 30);
    EXPECT_EQ(t.position(), vec3(4, 2, 0));
}

TEST_F(TweenTest, AHeightTweenRunsFromTheObjectsOwnHeightAndEndsExactlyOnIt) {
    SceneObject& child = tw.object("Child", &t);
    // The world pass runs first and leaves the parent at (0.1, -4, 0), so the local pass also
    // shows that a parent away from the origin does not leak into the child's local height.
    for (const bool local : {false, true}) {
        SCOPED_TRACE(local ? "local" : "world");
        Transform& moved = local ? child.transform() : t;
        moved.setLocalPosition({0.1f, 0.2f, 0}); // x far from y, y not a round number away
        if (local)
            tween::localMoveY(moved, -4.0f, 0.5f).ease(tween::Ease::Linear);
        else
            tween::moveY(moved, -4.0f, 0.5f).ease(tween::Ease::Linear);
        tw.frames(1);
        // One of 30 linear frames covers a thirtieth of the 4.2 between 0.2 and -4, which gives
        // 0.06.
        EXPECT_NEAR(moved.localPosition().y, 0.2f - 4.2f / 30.0f, 1e-3f);
        tw.frames(30);
        EXPECT_EQ(moved.localPosition(), vec3(0.1f, -4.0f, 0));
    }
}

TEST_F(TweenTest, EachKindReachesItsTarget) {
    SceneObject& parent = tw.object("Parent");
    parent.transform().setLocalPosition({1, 1, 0});
    Transform& c = tw.object("Child", &parent.transform()).transform();
    auto& tint = obj.addComponent<Tint>();
    float v = 0;
    tween::localMove(c, {2, 0, 0}, 0.2f);
    tween::scale(t, {2, 3, 1}, 0.2f);
    tween::color(tint, {1, 0, 0, 0.5f}, 0.2f);
    tween::value(obj, 10.0f, 20.0f, 0.2f, [&](float x) { v = x; });
    tween::localRotate(c, {0, 0, 90}, 0.2f);
    tw.seconds(0.5);
    // The local target (2, 0) under a parent at (1, 1) is (3, 1) in the world.
    EXPECT_EQ(c.position(), vec3(3, 1, 0));
    EXPECT_EQ(t.localScale(), vec3(2, 3, 1));
    EXPECT_EQ(tint.c, vec4(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(v, 20.0f);
    EXPECT_NEAR(c.localEulerAngles().z, 90.0f, 1e-3f);

    // Two tweens now write to the same position, and two to the same scale. Each must change its
    // own axis alone, or the last one to run would undo the other.
    tween::localMoveX(c, -1.0f, 0.1f);
    tween::localMoveY(c, 5.0f, 0.1f);
    tween::scaleX(t, 1.0f, 0.1f);
    tween::scaleY(t, 1.0f, 0.1f);
    // 420 degrees is a full turn and 60 more, so the object ends at 60.
    tween::rotateAround(t, {0, 0, 1}, 360.0f + 60.0f, 0.1f);
    tween::moveX(parent.transform(), 0.0f, 0.1f);
    tw.seconds(0.2);
    EXPECT_EQ(c.localPosition(), vec3(-1, 5, 0));
    EXPECT_EQ(t.localScale(), vec3(1, 1, 1));
    EXPECT_NEAR(t.localEulerAngles().z, 60.0f, 1e-3f);
    EXPECT_EQ(parent.transform().position().x, 0.0f);
}

TEST_F(TweenTest, OneAxisTweensStartFromTheirOwnAxis) {
    // x and y differ, so a tween that starts one axis from the other jumps at its first step.
    struct Case {
        const char* name;
        // Lambdas without captures convert to plain function pointers, which lets the table hold
        // one maker and one reader per tween kind.
        tween::Handle (*make)(Transform&);
        float (*read)(const Transform&);
    };
    const Case cases[] = {
        {"moveX", [](Transform& x) { return tween::moveX(x, 8.0f, 0.2f); },
         [](const Transform& x) { return x.position().x; }},
        {"moveY", [](Transform& x) { return tween::moveY(x, 8.0f, 0.2f); },
         [](const Transform& x) { return x.position().y; }},
        {"localMoveX", [](Transform& x) { return tween::localMoveX(x, 8.0f, 0.2f); },
         [](const Transform& x) { return x.localPosition().x; }},
        {"localMoveY", [](Transform& x) { return tween::localMoveY(x, 8.0f, 0.2f); },
         [](const Transform& x) { return x.localPosition().y; }},
        {"scaleX", [](Transform& x) { return tween::scaleX(x, 8.0f, 0.2f); },
         [](const Transform& x) { return x.localScale().x; }},
        {"scaleY", [](Transform& x) { return tween::scaleY(x, 8.0f, 0.2f); },
         [](const Transform& x) { return x.localScale().y; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& x = tw.object(c.name).transform();
        x.setLocalPosition({-4, 4, 0});
        x.setLocalScale({-4, 4, 1});
        c.make(x).ease(tween::Ease::Linear);
        const float start = c.read(x);
        tw.frames(6); // half way
        // Halfway, an x tween is at (-4 + 8) / 2 = 2 and a y tween at (4 + 8) / 2 = 6. Had an x
        // tween started from y, it would read 6 here.
        EXPECT_NEAR(c.read(x), 0.5f * (start + 8.0f), 1e-3f);
        tw.frames(6);
        EXPECT_NEAR(c.read(x), 8.0f, 1e-4f);
    }
}

TEST_F(TweenTest, ShortestRotationTurnsTheShortWayAndEulerRotationAsWritten) {
    t.setLocalEulerAngles({0, 0, 350});
    tween::localRotate(t, {0, 0, 10}, 0.2f).ease(tween::Ease::Linear);
    tw.frames(6); // half way: through 0, not back through 180
    EXPECT_NEAR(t.localEulerAngles().z, 0.0f, 0.5f);
    tw.frames(10);

    Transform& u = tw.object("U").transform();
    tween::localRotate(u, {0, 0, 270}, 0.2f, tween::RotateMode::Euler).ease(tween::Ease::Linear);
    tw.frames(6);
    // Euler mode counts through the angles as given, so half of 270 is 135. The short way would
    // lead through -45 instead.
    EXPECT_NEAR(u.localEulerAngles().z, 135.0f, 0.5f);
}

TEST_F(TweenTest, PauseAndKillActOnEveryTweenOfATarget) {
    bool done = false;
    tween::moveX(t, 5.0f, 0.2f).onComplete([&] { done = true; });
    tween::scale(t, {2, 2, 2}, 0.2f);
    tw.frames(3);
    EXPECT_TRUE(tween::isTweening(obj));
    tween::pause(obj);
    const vec3 held = t.position();
    tw.seconds(1.0);
    EXPECT_EQ(t.position(), held);
    // The pause named the object and the resume names its transform; both must reach the same
    // tweens.
    tween::resume(t);
    tw.seconds(0.3);
    EXPECT_TRUE(done);
    EXPECT_FALSE(tween::isTweening(obj));

    done = false;
    tween::moveX(t, -5.0f, 0.2f).onComplete([&] { done = true; });
    tw.frame();
    tween::kill(obj);
    tw.seconds(0.5);
    EXPECT_FALSE(done);
    // Killing neither completes nor rewinds: one frame on the way from 5 to -5 leaves x near 3.4.
    EXPECT_GT(t.position().x, 0.0f);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroAndDelaysWait) {
    Transform& u = tw.object("U").transform();
    tween::moveX(u, 1.0f, 0.1f).unscaled();
    tween::moveX(t, 1.0f, 0.1f);
    Time::setScale(0.0f);
    tw.seconds(0.3);
    EXPECT_EQ(u.position().x, 1.0f);
    EXPECT_EQ(t.position().x, 0.0f);
    Time::setScale(1.0f);

    Transform& d = tw.object("D").transform();
    tween::moveX(d, 1.0f, 0.1f).delay(0.5f);
    // The delay comes before the duration: nothing moves at 0.4 s, and the end comes at 0.6 s,
    // within the 0.7 s that have passed by the last check.
    tw.seconds(0.4);
    EXPECT_EQ(d.position().x, 0.0f);
    tw.seconds(0.3);
    EXPECT_EQ(d.position().x, 1.0f);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTween) {
    // Starting a tween here adds to the running tweens while they are being updated. Both lambdas
    // reach t through a captured this pointer, so the inner one stays valid after the outer one is
    // gone.
    tween::moveX(t, 1.0f, 0.1f).onComplete([&] {
        tween::moveX(t, 2.0f, 0.1f).onComplete([&] { tween::scale(t, {0, 0, 0}, 0.1f); });
    });
    tw.seconds(0.5);
    EXPECT_EQ(t.position().x, 2.0f);
    EXPECT_EQ(t.localScale(), vec3(0, 0, 0));
}
