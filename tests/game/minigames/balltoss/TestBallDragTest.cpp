/*
 * Checks the throw from its arithmetic up to its effects in the world. The static `throwForce` is
 * tested alone with a table of swipes; the other tests press, slide and release a ball through
 * simulated touches and let physics run. A release gives the ball a body if it has none, turns
 * gravity on, applies the force and raises `Count::throwBall` three seconds later. The last tests
 * cover the sound of hitting a can and what the ball's contract asks for.
 */
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "tests/engine/ExpectNear.h"
#include "tests/game/minigames/balltoss/BallTossFixture.h"

using namespace parktest;
using park::Count;
using park::TestBallDrag;

namespace {

// False for infinity as well as for not-a-number, the two results a division by zero time could
// give.
bool finite(vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

} // namespace

// Force is the swipe divided by its seconds, times the setting: (3, 1) / 0.25 × 0.3 = (3.6, 1.2).
// A duration of zero, below zero or not a number is replaced by `kShortestSwipe`. The not-a-number
// case matters because such a value fails every ordered comparison, so a plain "less than the
// shortest" check would let it through.
TEST(TestBallDragForce, TheSwipeOverItsDurationTimesTheSettingNeverDividingByNoTime) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float frame = TestBallDrag::kShortestSwipe;
    struct Case {
        const char* name;
        vec2 from, to;
        float seconds, throwForse;
        vec2 force;
    };
    const Case cases[] = {
        {"a swipe up and right", {0, 0}, {3, 1}, 0.25f, 0.3f, {3.6f, 1.2f}},
        {"a swipe to the left", {2, -1}, {-1, -1}, 0.5f, 1.0f, {-6.0f, 0.0f}},
        {"twice the setting, twice the force", {0, 0}, {3, 1}, 0.25f, 0.6f, {7.2f, 2.4f}},
        {"no movement", {1, 1}, {1, 1}, 0.2f, 0.3f, {0, 0}},
        {"released in the frame of its press",
         {0, 0},
         {3, 1},
         0.0f,
         0.3f,
         vec2(3, 1) / frame * 0.3f},
        {"a duration that is not a number", {0, 0}, {3, 1}, nan, 0.3f, vec2(3, 1) / frame * 0.3f},
        {"a negative duration", {0, 0}, {3, 1}, -0.1f, 0.3f, vec2(3, 1) / frame * 0.3f},
        {"no movement in no time", {1, 1}, {1, 1}, 0.0f, 0.3f, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vec2 f = TestBallDrag::throwForce(c.from, c.to, c.seconds, c.throwForse);
        // Stops the whole test at the first force that is not finite, before its components are
        // compared.
        ASSERT_TRUE(finite(f));
        EXPECT_NEAR(f.x, c.force.x, 1e-3f);
        EXPECT_NEAR(f.y, c.force.y, 1e-3f);
    }
}

TEST_F(BallTossTest, AFlickedBallGetsABodyFliesTheSwipesWayAndCountsThreeSecondsLater) {
    buildStall();
    // The ball is handed no reference to this object, so it has to find it by name when it is
    // thrown.
    SceneObject& hint = tw.object("CLICKFORBALL");
    TestBallDrag& b = ball("Ball", {-6.0f, -3.0f});
    // Large enough that gravity hardly bends the path in the two frames before the velocity is
    // read.
    b.throwForse = 30.0f;
    tw.frame();
    // Until its release the ball has only a collider, so gravity cannot pull it off the counter.
    EXPECT_EQ(b.object().getComponent<RigidBody>(), nullptr);

    flick(b, {3.0f, 2.0f});
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_FALSE(b.dragEnable);
    RigidBody* body = b.object().getComponent<RigidBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->gravityScale(), 1.0f);
    tw.frames(2);
    const vec2 v = body->velocity();
    EXPECT_GT(v.x, 1.0f);
    EXPECT_GT(v.y, 0.0f);
    EXPECT_NEAR(v.y / v.x, 2.0f / 3.0f, 0.2f); // the swipe's way, gravity bending it a little

    // With the two frames above this stays just short of three seconds; the next 0.2 s crosses the
    // mark. The five seconds after that show that one throw is counted once.
    tw.seconds(2.9);
    EXPECT_EQ(Count::throwBall, 0);
    tw.seconds(0.2);
    EXPECT_EQ(Count::throwBall, 1);
    tw.seconds(5);
    EXPECT_EQ(Count::throwBall, 1);
    EXPECT_FALSE(tw.logs().containsError(""));
}

// The first throw is let through, then the ball is stopped in mid-air with no gravity. Any
// movement during the second flick could then come only from being dragged or thrown again.
TEST_F(BallTossTest, AThrownBallIsNeverThrownAgain) {
    buildStall();
    TestBallDrag& b = ball("Ball", {-6.0f, -3.0f});
    tw.frame();
    flick(b, {3.0f, 2.0f});
    tw.frames(2); // the throw's step
    RigidBody* body = b.object().getComponent<RigidBody>();
    ASSERT_NE(body, nullptr);
    body->setGravityScale(0.0f);
    // Has to follow the throw's physics step; a force still waiting would set the ball moving
    // again after this.
    body->setVelocity({0, 0});
    tw.frame();
    const vec3 at = b.transform().position();
    flick(b, {-4.0f, 0.0f});
    tw.frames(3);
    EXPECT_EQ(b.object().getComponents<RigidBody>().size(), 1u);
    EXPECT_NEAR(b.transform().position().x, at.x, 1e-4f);
    // Long enough for a second throw to be counted too, had there been one.
    tw.seconds(3.5);
    EXPECT_EQ(Count::throwBall, 1);
}

TEST_F(BallTossTest, ABallAuthoredWithABodyIsThrownWithItRatherThanGivenASecond) {
    buildStall();
    TestBallDrag& b = ball("Ball", {-6.0f, -3.0f});
    RigidBody& authored = b.object().addComponent<RigidBody>();
    // Holds the ball still before its throw and makes the change visible: the release has to set
    // the scale to 1 on this same body.
    authored.setGravityScale(0.0f);
    b.throwForse = 30.0f;
    tw.frame();
    flick(b, {3.0f, 2.0f});
    ASSERT_EQ(b.object().getComponents<RigidBody>().size(), 1u);
    EXPECT_EQ(authored.gravityScale(), 1.0f);
    tw.frames(2);
    EXPECT_GT(authored.velocity().x, 1.0f);
    EXPECT_GT(authored.velocity().y, 0.0f);
}

TEST_F(BallTossTest, AReleaseWithNoGameTimeSinceItsPressThrowsWithAFiniteForce) {
    // With the game stopped, press and release fall on the same game time.
    buildStall();
    TestBallDrag& b = ball("Ball", {-6.0f, -3.0f});
    b.throwForse = 0.3f;
    tw.frame();
    // The flick still runs its frames, but no game time passes between press and release, so the
    // swipe's duration is 0 and the shortest one stands in for it.
    Time::setScale(0.0f);
    flick(b, {3.0f, 1.0f});
    RigidBody* body = b.object().getComponent<RigidBody>();
    ASSERT_NE(body, nullptr);
    // Game time has to run again before physics can turn the force into speed. The force is 3 × 60
    // × 0.3 = 54 along x, and one step of 0.02 s on mass 1 gives 1.08.
    Time::setScale(1.0f);
    tw.frames(2);
    const vec2 v = body->velocity();
    ASSERT_TRUE(finite(v));
    EXPECT_TRUE(finite(vec2(b.transform().position())));
    // One step of the floor's force: (3, 1) / (1/60) × 0.3 for 0.02 s on a body of mass 1.
    EXPECT_NEAR(v.x, 3.0f * 60.0f * 0.3f * 0.02f, 0.05f);
    EXPECT_FALSE(tw.logs().containsError(""));
}

// The can's name is matched exactly, including case and the number in brackets. The ball starts
// 0.45 above its target: its lowest point is at -3.3 and the top of the box at -3.75.
TEST_F(BallTossTest, HittingACanClanksAndHittingAnythingElseDoesNot) {
    struct Case {
        const char* hit;
        bool clank;
    };
    const Case cases[] = {{"can 1", true},  {"can 1 (5)", true}, {"can 1 (6)", false},
                          {"Can 1", false}, {"can 2", false},    {"Shelf", false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit);
        // Three units between targets keep the balls and boxes of earlier cases, which stay in the
        // world, away from this one.
        const float x = 3.0f * float(n++);
        SceneObject& target = placeAt(tw, c.hit, {x, -4.0f});
        target.addComponent<BoxCollider>().setSize({1.0f, 0.5f});
        TestBallDrag& b = ball("Ball", {x, -3.0f});
        b.object().addComponent<RigidBody>();
        // Sounds of earlier cases stay on the list, so only the growth is compared.
        const std::size_t before = played("Sounds/Effects").size();
        tw.seconds(1);
        EXPECT_EQ(played("Sounds/Effects").size() - before, c.clank ? 1u : 0u);
        if (c.clank) {
            EXPECT_EQ(played("Sounds/Effects").back(), "a");
        }
    }
}

// The contract is stricter than the throw itself: a ball that already has a body is reported here,
// although a release would use that body.
TEST_F(BallTossTest, ABallsContractAsksForAColliderTheCameraAndNoBodyBeforeItsThrow) {
    SceneObject& o = tw.object("Ball");
    o.setActive(false);
    o.addComponent<TestBallDrag>();
    auto issues = needs(o);
    EXPECT_TRUE(mentions(issues, "Collider"));
    o.addComponent<CircleCollider>();
    // Too much rather than too little: the collider is now present, and the body is what the
    // contract objects to.
    o.addComponent<RigidBody>();
    issues = needs(o);
    EXPECT_FALSE(mentions(issues, "Collider"));
    EXPECT_TRUE(mentions(issues, "no rigid body"));
}
