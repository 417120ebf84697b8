/*
 * Feeds the physics world finite but huge numbers and checks that it logs them and keeps giving
 * finite positions. Shapes and joint anchors too far away are left out, while body values such as
 * mass and gravity scale are held to a limit. Most problems are looked for in the log after the
 * world has stepped.
 */
#include <cmath>
#include <functional>

#include "engine/physics/HingeJoint.h"
#include "engine/physics/PolygonCollider.h"
#include "tests/engine/PhysicsSupport.h"

using namespace engine;
using namespace enginetest;

namespace {

struct PhysicsLimitsTest : PhysicsTest {};

} // namespace

// Values set at run time that the simulation's floats cannot take: each is logged and left out
// or held to a limit, and the world goes on stepping.
TEST_F(PhysicsLimitsTest, ShapesBeyondReachAreLeftOutAndTheWorldStepsOn) {
    // The make functions receive the fixture as an argument, so the table's lambdas need no
    // captures.
    struct Case {
        const char* name;
        std::function<void(PhysicsLimitsTest&)> make;
        const char* logged;
    };
    const Case cases[] = {
        {"a far circle on a dynamic body",
         [](PhysicsLimitsTest& t) {
             CircleCollider& c = t.circle("Wheel", {0, 0}, 0.5f);
             c.object().addComponent<RigidBody>();
             c.setOffset({1e20f, 0.0f});
         },
         "CircleCollider on \"Wheel\": the shape reaches more than 100000 units"},
        {"a heavy body with a far circle",
         [](PhysicsLimitsTest& t) {
             CircleCollider& c = t.circle("Anvil", {0, 0}, 0.5f);
             RigidBody& b = c.object().addComponent<RigidBody>();
             b.setMass(1e30f);
             c.setOffset({1e10f, 0.0f});
             // The limit shows at once when the mass is read back, before any step.
             EXPECT_FLOAT_EQ(b.mass(), 1e6f);
         },
         "CircleCollider on \"Anvil\": the shape reaches more than 100000 units"},
        {"a static polygon with a very long edge",
         [](PhysicsLimitsTest& t) {
             auto& p = t.at("Ridge", {0, 0}).addComponent<PolygonCollider>();
             // Each point is a valid float, but the last two lie far beyond the reach of 100000.
             p.setPoints({{0, 0}, {1e8f, 0}, {1e9f, 0.5f}});
         },
         "PolygonCollider on \"Ridge\": the shape reaches more than 100000 units"},
        {"a static box scaled past reach",
         [](PhysicsLimitsTest& t) {
             BoxCollider& b = t.box("Wall", {0, 0}, {1, 1});
             // The box's own size is fine; only the scale takes it past reach.
             b.transform().setLocalScale({1e9f, 1.0f, 1.0f});
         },
         "BoxCollider on \"Wall\": the shape reaches more than 100000 units"},
    };
    CircleCollider& ball = circle("Ball", {0, 3}, 0.5f);
    RigidBody& falling = ball.object().addComponent<RigidBody>();
    // All the bad shapes are put into one world with the ball, so any of them could disturb its
    // fall.
    for (const Case& k : cases)
        k.make(*this);
    tw.seconds(0.5);
    for (const Case& k : cases)
        EXPECT_TRUE(tw.logs().containsError(k.logged)) << k.name;
    EXPECT_LT(falling.transform().position().y, 3.0f) << "the rest of the world moves on";
    // Minus infinity would pass the comparison above, so finiteness needs its own check.
    EXPECT_TRUE(std::isfinite(falling.transform().position().y));
}

TEST_F(PhysicsLimitsTest, BodyValuesAreHeldToWhatTheSolverTakes) {
    CircleCollider& c = circle("Ball", {0, 0}, 0.5f);
    RigidBody& b = c.object().addComponent<RigidBody>();
    // Set before the world first steps, so the solver meets all the extreme values together. The
    // velocity of 3e38 is close to the largest float, about 3.4e38, and merely doubling it would
    // overflow.
    b.setGravityScale(1e30f);
    b.addForce({1e38f, 0.0f});
    b.addImpulse({0.0f, 1e38f});
    b.setVelocity({3e38f, 0.0f});
    b.setMass(1e30f);
    tw.seconds(0.2);
    EXPECT_FLOAT_EQ(b.mass(), 1e6f);
    EXPECT_FLOAT_EQ(b.gravityScale(), 1e3f);
    EXPECT_TRUE(std::isfinite(b.transform().position().x));
    EXPECT_TRUE(std::isfinite(b.transform().position().y));
    EXPECT_TRUE(tw.logs().containsError("the velocity is above 100000"));
    EXPECT_TRUE(tw.logs().containsError("the force is above"));
    EXPECT_TRUE(tw.logs().containsError("the mass must be at most 1000000"));
}

TEST_F(PhysicsLimitsTest, AJointAnchoredBeyondReachDoesNothing) {
    CircleCollider& c = circle("Swing", {0, 0}, 0.5f);
    RigidBody& b = c.object().addComponent<RigidBody>();
    auto& hinge = c.object().addComponent<HingeJoint>();
    // The square of 1e20 is 1e40, more than a float holds, so a length worked out from this anchor
    // would become infinite.
    hinge.setAnchor({1e20f, 0.0f});
    tw.seconds(0.5);
    EXPECT_TRUE(tw.logs().containsError(
        "HingeJoint on \"Swing\": has an anchor more than 100000 units from its body"));
    EXPECT_TRUE(std::isfinite(b.transform().position().y));
    // The joint is ignored as a whole and not pulled to a nearer anchor, so the body drops from y
    // = 0 under gravity.
    EXPECT_LT(b.transform().position().y, 0.0f) << "it falls freely";
}
