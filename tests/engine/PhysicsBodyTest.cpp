/*
 * Tests how rigid bodies, colliders and joints work together with the transforms of their objects.
 * The fixture makes a box collider and adds a body to it, and the tests then advance the world by
 * seconds, by frames or by single physics steps. Simulated motion is written to transforms, and
 * moving a transform by hand moves the body in turn. Later tests cover which body a collider
 * belongs to, how joints connect and let go, and physics starting up in the middle of a frame.
 */
#include <cmath>

#include "engine/physics/DistanceJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tween.h"
#include "tests/engine/PhysicsSupport.h"

using namespace engine;
using namespace enginetest;

namespace {

struct PhysicsBodyTest : PhysicsTest {
    // The collider exists before the body, so it has to be taken over from the shared static body
    // when the new one is added.
    RigidBody& body(const std::string& name, vec2 position, vec2 size = {1, 1}) {
        auto& c = box(name, position, size);
        return c.object().addComponent<RigidBody>();
    }
    // Gives direct access to single physics steps and to the body count, without running a frame.
    PhysicsWorld& physics() { return tw->module<PhysicsWorld>(); }
};

} // namespace

TEST_F(PhysicsBodyTest, BodiesMoveAndTurnTheirObjects) {
    RigidBody& falling = body("Falling", {0, 10});
    RigidBody& spinning = body("Spinning", {5, 0});
    spinning.setGravityScale(0.0f);
    spinning.setAngularDamping(0.0f);
    spinning.setAngularVelocity(90.0f);
    spinning.transform().setLocalPosition({5, 0, 2}); // z is the object's own
    tw.seconds(1.0);
    // Fixed steps: 50 of them, each speeding up before it moves.
    const float expectedDrop = 9.81f * 0.02f * 0.02f * (50.0f * 51.0f / 2.0f);
    // The drop is 9.81 * 0.0004 * 1275, about 5.003. The continuous formula would give 4.905,
    // which is outside the tolerance, so the sum over steps is needed.
    EXPECT_NEAR(falling.transform().position().y, 10.0f - expectedDrop, 1e-3f);
    EXPECT_NEAR(falling.velocity().y, -9.81f, 1e-3f);
    // 90 degrees per second for one second. Gravity and damping are off so that nothing else
    // changes the motion.
    EXPECT_NEAR(spinning.transform().eulerAngles().z, 90.0f, 0.1f);
    EXPECT_NEAR(spinning.transform().position().x, 5.0f, 1e-4f);
    EXPECT_EQ(spinning.transform().position().z, 2.0f);
    EXPECT_NEAR(spinning.angularVelocity(), 90.0f, 1e-3f);
}

TEST_F(PhysicsBodyTest, ForcesImpulsesAndMassChangeTheVelocity) {
    struct Case {
        const char* name;
        float mass;
        vec2 force, impulse;
        vec2 velocityAfterOneSecond;
    };
    // Force 4 on mass 2 accelerates by 2 for one second. Impulses act once and are divided by the
    // mass: 6 / 2 = 3 and 1 / 0.5 = 2.
    const Case cases[] = {
        {"force", 2.0f, {4, 0}, {0, 0}, {2, 0}},
        {"impulse", 2.0f, {0, 0}, {0, 6}, {0, 3}},
        {"light", 0.5f, {0, 0}, {1, 0}, {2, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RigidBody& b = body(k.name, {0, 0});
        b.setGravityScale(0.0f);
        b.setMass(k.mass);
        b.addImpulse(k.impulse);
        // Fifty steps of 0.02 s make one second.
        for (int i = 0; i < 50; ++i) {
            b.addForce(k.force); // held for the one step that follows
            physics().physicsStep(Time::kPhysicsStep);
        }
        EXPECT_NEAR(b.velocity().x, k.velocityAfterOneSecond.x, 1e-3f);
        EXPECT_NEAR(b.velocity().y, k.velocityAfterOneSecond.y, 1e-3f);
        // Every case starts at the origin, so this body must be out of the way before the next one
        // appears there.
        b.object().setActive(false);
    }
    RigidBody& b = body("Thrown", {0, 0});
    b.setVelocity({3, 4});
    EXPECT_EQ(b.velocity(), vec2(3, 4));
    b.setMass(-1.0f);
    EXPECT_TRUE(tw.logs().containsError("RigidBody on \"Thrown\": the mass must be above 0"));
    // The refused value leaves a usable mass in place.
    EXPECT_GT(b.mass(), 0.0f);
}

TEST_F(PhysicsBodyTest, MovingABodyByHandTeleportsIt) {
    RigidBody& b = body("Ball", {0, 0});
    b.setGravityScale(0.0f);
    b.setVelocity({1, 0});
    tw.seconds(0.5);
    b.transform().setPosition({-10, 3, 0});
    b.transform().setLocalEulerAngles({0, 0, 30});
    tw.seconds(0.5);
    // The velocity of 1 survives the teleport, so half a second later the body is 0.5 to the right
    // of -10.
    EXPECT_NEAR(b.transform().position().x, -9.5f, 0.02f);
    EXPECT_NEAR(b.transform().position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(b.transform().eulerAngles().z, 30.0f, 1e-3f);
    // Queries must find the collider at its new place, not just the transform.
    EXPECT_EQ(names(Physics::overlapPointAll({-9.5f, 3})), Names{"Ball"});
}

TEST_F(PhysicsBodyTest, ARemovedBodyLeavesStaticCollidersThatFollowTheirTransforms) {
    RigidBody& b = body("Crate", {0, 5});
    auto* crate = b.object().getComponent<BoxCollider>();
    ASSERT_EQ(crate->attachedBody(), &b);
    tw.seconds(0.5);
    const float y = crate->transform().position().y;
    EXPECT_LT(y, 5.0f);
    // Destroys the body component alone. The object and its collider stay, and the collider goes
    // back to being static.
    tw->destroyNow(b);
    EXPECT_EQ(crate->attachedBody(), nullptr);
    tw.seconds(0.5);
    // Compared exactly, since even a tiny drift would mean that something still simulates the
    // crate.
    EXPECT_EQ(crate->transform().position().y, y); // nothing moves it now
    EXPECT_EQ(names(Physics::overlapPointAll({0, y})), Names{"Crate"});
    crate->transform().setPosition({7, 7, 0});
    EXPECT_EQ(names(Physics::overlapPointAll({7, 7})), Names{"Crate"});
    // The old place must be empty, or the collider would have been duplicated instead of moved.
    EXPECT_TRUE(Physics::overlapPointAll({0, y}).empty());
    EXPECT_EQ(physics().simulatedBodyCount(), 1); // only the shared static one
}

TEST_F(PhysicsBodyTest, CollidersRideTheNearestBodyAboveThem) {
    SceneObject& cart = at("Cart", {0, 0});
    RigidBody& cartBody = cart.addComponent<RigidBody>();
    cartBody.setGravityScale(0.0f);
    auto& seat = box("Seat", {1, 0}, {0.5f, 0.5f}, &cart.transform());
    EXPECT_EQ(seat.attachedBody(), &cartBody);

    SceneObject& rider = at("Rider", {0, 1}, &seat.transform());
    auto& hat = circle("Hat", {0, 0.5f}, 0.2f, &rider.transform());
    // Rider has no body yet, so the search climbs past Rider and Seat to Cart.
    EXPECT_EQ(hat.attachedBody(), &cartBody);
    RigidBody& riderBody = rider.addComponent<RigidBody>();
    EXPECT_EQ(hat.attachedBody(), &riderBody); // nearer now
    EXPECT_EQ(seat.attachedBody(), &cartBody);

    riderBody.setEnabled(false);
    // A disabled body doesn't count, so the collider falls back to the next one above.
    EXPECT_EQ(hat.attachedBody(), &cartBody);
    cartBody.setVelocity({0, 2});
    tw.seconds(0.5);
    // Positions are local, so the hat starts at 0 + 1 + 0.5 = 1.5. The cart rises by 2 * 0.5 = 1
    // and takes it to 2.5.
    EXPECT_NEAR(hat.transform().position().y, 2.5f, 0.03f); // carried along
    EXPECT_EQ(names(Physics::overlapPointAll(vec2(hat.transform().position()))), Names{"Hat"});

    hat.transform().setParent(nullptr);
    tw.frames(2);
    EXPECT_EQ(hat.attachedBody(), nullptr);
    const float y = hat.transform().position().y;
    tw.seconds(0.5);
    // The cart is still rising, so an unchanged height shows that the hat no longer follows it.
    EXPECT_EQ(hat.transform().position().y, y);
}

TEST_F(PhysicsBodyTest, IdleStaticCollidersShareOneBody) {
    for (int i = 0; i < 50; ++i)
        box("Tile", {static_cast<float>(i), 0}, {1, 1});
    // Fifty colliders, one body: static colliders without a body of their own are gathered on a
    // shared one.
    EXPECT_EQ(physics().simulatedBodyCount(), 1);
    body("Ball", {0, 5});
    // The shared static body and the ball.
    EXPECT_EQ(physics().simulatedBodyCount(), 2);
}

TEST_F(PhysicsBodyTest, AHingeChainHangsFromItsPin) {
    // Three links of a thread, each hinged at its top to the one above; the first to the world.
    Ref<RigidBody> above;
    std::vector<RigidBody*> links;
    for (int i = 0; i < 3; ++i) {
        // The links start out in a horizontal row with centres at 0.5, 1.5 and 2.5, so the chain
        // must swing down before it hangs.
        RigidBody& link = body("Link", {0.5f + static_cast<float>(i), 0}, {1, 0.1f});
        link.setLinearDamping(2.0f); // so that it comes to rest
        auto& hinge = link.object().addComponent<HingeJoint>();
        // The left end of the link. For the first link this is the world origin.
        hinge.setAnchor({-0.5f, 0});
        // Still empty for the first link, which ties its hinge to the world instead of to a body.
        hinge.setConnectedBody(above);
        above = Ref<RigidBody>(link);
        links.push_back(&link);
    }
    tw.seconds(8.0);
    // The pin stays at the origin and the chain hangs below it, links end to end.
    const Transform& first = links[0]->transform();
    // Takes the anchor from link space to world space, to show that the pin held while the chain
    // swung.
    EXPECT_NEAR(first.transformPoint({-0.5f, 0, 0}).x, 0.0f, 0.01f);
    EXPECT_NEAR(first.transformPoint({-0.5f, 0, 0}).y, 0.0f, 0.01f);
    for (std::size_t i = 1; i < links.size(); ++i) {
        // The right end of one link must meet the left end of the next, whatever way they have
        // turned.
        const vec3 end = links[i - 1]->transform().transformPoint({0.5f, 0, 0});
        const vec3 start = links[i]->transform().transformPoint({-0.5f, 0, 0});
        EXPECT_NEAR(glm::length(end - start), 0.0f, 0.02f);
    }
    // Two whole links and half of the third lie between the pin and this centre: 1 + 1 + 0.5.
    EXPECT_NEAR(links[2]->transform().position().y, -2.5f, 0.05f);
    EXPECT_NEAR(links[2]->transform().position().x, 0.0f, 0.05f);
}

TEST_F(PhysicsBodyTest, DistanceJointsHoldLikeRodsOrRopes) {
    struct Case {
        const char* name;
        bool rope;
        float distance;
        float expectedDrop; // of the weight below the anchor point
    };
    // A distance of 0 makes the joint measure the gap between the bodies, which is 1 from the hook
    // at x = 0 to the weight at x = 1.
    const Case cases[] = {
        {"rod", false, 2.0f, 2.0f},
        {"rope", true, 2.0f, 2.0f},
        {"measured", false, 0.0f, 1.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Clears the pair from the previous case, which would otherwise hang in the same place.
        tw->resetScene("Joints", 0);
        RigidBody& hook = body("Hook", {0, 0});
        hook.setBodyType(RigidBody::BodyType::Static);
        RigidBody& weight = body("Weight", {1, 0}, {0.2f, 0.2f});
        auto& joint = weight.object().addComponent<DistanceJoint>();
        joint.setConnectedBody(Ref<RigidBody>(hook));
        joint.setRope(k.rope);
        joint.setDistance(k.distance);
        // Time for the weight to swing down from the side and settle under the hook.
        tw.seconds(6.0);
        EXPECT_TRUE(joint.isConnected());
        EXPECT_NEAR(joint.currentDistance(), k.expectedDrop, 0.03f);
        weight.setVelocity({0, 3}); // a rope goes slack when pushed up, a rod does not
        physics().physicsStep(Time::kPhysicsStep);
        // Two steps at speed 3 lift the weight by about 0.11 after gravity, clearly more than the
        // 0.05 that the rope check asks for.
        physics().physicsStep(Time::kPhysicsStep);
        if (k.rope) {
            EXPECT_LT(joint.currentDistance(), k.expectedDrop - 0.05f);
        } else {
            EXPECT_NEAR(joint.currentDistance(), k.expectedDrop, 0.03f);
        }
    }
}

TEST_F(PhysicsBodyTest, JointsWaitForTheirBodiesAndComplainWithoutOne) {
    RigidBody& hook = body("Hook", {0, 0});
    hook.setBodyType(RigidBody::BodyType::Static);
    RigidBody& weight = body("Weight", {0, -1});
    auto& joint = weight.object().addComponent<DistanceJoint>();
    joint.setConnectedBody(Ref<RigidBody>(hook));
    EXPECT_FALSE(joint.isConnected()); // made at the next step
    tw.frames(2);
    EXPECT_TRUE(joint.isConnected());
    hook.setEnabled(false);
    // The connection drops as soon as the hook is disabled, without waiting for a step.
    EXPECT_FALSE(joint.isConnected());
    tw.frames(3);
    // Frames alone don't bring it back while the other body is off.
    EXPECT_FALSE(joint.isConnected());
    hook.setEnabled(true);
    // Connecting happens in a physics step, so enabling the hook needs frames to take effect.
    tw.frames(2);
    EXPECT_TRUE(joint.isConnected());

    auto& loose = at("Loose", {3, 0}).addComponent<HingeJoint>();
    tw.frames(3);
    EXPECT_FALSE(loose.isConnected());
    // Three frames but a single message, so the complaint isn't repeated each time the joint tries
    // again.
    EXPECT_EQ(tw.logs().count("HingeJoint on \"Loose\": needs a RigidBody"), 1);
    tw->destroyNow(hook.object());
    tw.frames(3);
    EXPECT_FALSE(joint.isConnected());
}

TEST_F(PhysicsBodyTest, TheFirstColliderMayComeFromATweenCallback) {
    // The tween runs inside a module phase, the physics module is made in it, and the phase
    // goes on to the modules after the tweens.
    struct Later final : WorldModule {
        using WorldModule::WorldModule;
        int tweenPhases = 0;
        void advanceTweens() override { ++tweenPhases; }
    };
    SceneObject& o = tw.object("Late");
    // Completes after 0.05 s, well within the ten frames below, and leaves the object at x = 1
    // when the collider is added.
    tween::moveX(o.transform(), 1.0f, 0.05f).onComplete([&o] { o.addComponent<BoxCollider>(); });
    Later& later = tw->module<Later>();
    tw.frames(10);
    // One call per frame: adding a module during the phase neither skips this one nor runs it
    // twice.
    EXPECT_EQ(later.tweenPhases, 10);
    // The late collider is already known to queries, at the place where the tween ended.
    EXPECT_EQ(names(Physics::overlapPointAll({1, 0})), Names{"Late"});
}
