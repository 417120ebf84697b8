/*
 * Checks which contact messages colliders hear, how often, and what happens when shapes, bodies or
 * objects change while they touch. Each test builds a small scene, attaches a ContactLog to the
 * sides of interest, advances the world and compares the list of messages heard. Solid contacts
 * show up as "hit", triggers as "enter" and "exit". Messages arrive while frames run, so a change
 * has to be followed by frames before its effect is read.
 */
#include <stdexcept>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/PhysicsSupport.h"

using namespace engine;
using namespace enginetest;

namespace {

// Adds a logger, a trigger zone and a hand-driven sweep to the shared physics fixture.
struct PhysicsContactTest : PhysicsTest {
    ContactLog& logOn(Collider& c) { return c.object().addComponent<ContactLog>(); }

    // A trigger zone at the origin carried by a body of `type`, or by none.
    CircleCollider& zone(const RigidBody::BodyType* type) {
        // Zero gravity scale keeps a dynamic zone at the origin, so the same sweep crosses it
        // whatever the body type.
        auto& z = circle("Zone", {0, 0}, 1.0f);
        z.setTrigger(true);
        if (type) {
            auto& b = z.object().addComponent<RigidBody>();
            b.setBodyType(*type);
            b.setGravityScale(0.0f);
        }
        return z;
    }
    // Moves `c` by hand from x = -4 to x = 4 and back out, a frame at a time.
    void sweep(Collider& c) {
        // With a cart 0.5 wide and a zone of radius 1, the shapes overlap from about x = -1.2 (i =
        // 28) to x = 1.2 (i = 52). The small step gives many overlapping frames, so a repeated
        // "enter" would show.
        for (int i = 0; i <= 80; ++i) {
            c.transform().setPosition({-4.0f + 0.1f * static_cast<float>(i), 0, 0});
            tw.frame();
        }
    }
};

// Destroys the other side of the first contact it hears of.
class Crusher final : public Behaviour {
    // Uses destroyNow, so the other object is gone while the same contact is still being reported
    // to the remaining hooks.
    ENGINE_COMPONENT(Crusher, Behaviour)
    void onCollisionBegin(Collider& other) override { world().destroyNow(other.object()); }
};

class Thrower final : public Behaviour {
    // Lets an exception out of the hook, to test that the caller catches and logs it.
    ENGINE_COMPONENT(Thrower, Behaviour)
    void onCollisionBegin(Collider&) override { throw std::runtime_error("boom"); }
};

} // namespace

TEST_F(PhysicsContactTest, ABodyFallingOntoAStaticBoxHitsItOnce) {
    auto& floor = box("Floor", {0, 0}, {10, 1});
    auto& crate = box("Crate", {0, 3}, {1, 1});
    crate.object().addComponent<RigidBody>();
    ContactLog& floorLog = logOn(floor);
    ContactLog& crateLog = logOn(crate);
    tw.seconds(3.0);
    // Two seconds or so of resting contact add nothing: a hit is told when the contact begins,
    // once to each side.
    EXPECT_EQ(floorLog.heard, Names{"hit Crate"});
    EXPECT_EQ(crateLog.heard, Names{"hit Floor"});
    // Resting on the floor, drawn where the body is.
    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.02f);
    // The floor's top is at 0.5 and half the crate is 0.5, which gives the resting height of 1
    // checked above. It fell straight down, so x stays at 0.
    EXPECT_NEAR(crate.transform().position().x, 0.0f, 1e-3f);
    EXPECT_TRUE(crate.attachedBody()->isSleeping());
}

TEST_F(PhysicsContactTest, DisabledCollidersAndInactiveObjectsStopNothing) {
    struct Case {
        const char* name;
        bool disableCollider, deactivateObject;
        bool lands;
    };
    // One floor that holds the crate and two that are out of physics, one through its collider and
    // one through its object.
    const Case cases[] = {
        {"enabled", false, false, true},
        {"disabled", true, false, false},
        {"inactive", false, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case builds its objects anew after the reset, so no reference from the previous
        // round may be used here.
        tw->resetScene("Drop", 0);
        auto& floor = box("Floor", {0, 0}, {10, 1});
        ContactLog& floorLog = logOn(floor);
        floor.setEnabled(!k.disableCollider);
        floor.object().setActive(!k.deactivateObject);
        auto& crate = box("Crate", {0, 3}, {1, 1});
        crate.object().addComponent<RigidBody>();
        tw.seconds(2.0);
        // A held crate rests at y = 1, just above the 0.9 limit. With nothing under it, two
        // seconds of falling from y = 3 take it far below.
        EXPECT_EQ(crate.transform().position().y > 0.9f, k.lands);
        EXPECT_EQ(floorLog.heard.size(), k.lands ? 1u : 0u);
    }
}

TEST_F(PhysicsContactTest, AKinematicTriggerSeesAStaticColliderPassThrough) {
    const auto kinematic = RigidBody::BodyType::Kinematic;
    // The cart has no body and is moved only through its transform, so the zone's kinematic body
    // is what makes this a reporting pair.
    auto& z = zone(&kinematic);
    auto& cart = box("Cart", {-4, 0}, {0.5f, 0.5f});
    ContactLog& zoneLog = logOn(z);
    ContactLog& cartLog = logOn(cart);
    sweep(cart);
    EXPECT_EQ(zoneLog.heard, (Names{"enter Cart", "exit Cart"}));
    EXPECT_EQ(cartLog.heard, (Names{"enter Zone", "exit Zone"}));
}

TEST_F(PhysicsContactTest, APairReportsOnlyWhenOneSideHasARigidBody) {
    const auto dynamic = RigidBody::BodyType::Dynamic;
    const auto kinematic = RigidBody::BodyType::Kinematic;
    const auto still = RigidBody::BodyType::Static;
    struct Case {
        const char* name;
        // A pointer, so that null can stand for a zone without a RigidBody, which differs from one
        // with a static body.
        const RigidBody::BodyType* zoneBody;
        bool reports;
    };
    const Case cases[] = {
        {"no body", nullptr, false},
        {"dynamic", &dynamic, true},
        {"kinematic", &kinematic, true},
        {"static body", &still, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        tw->resetScene("Sweep", 0);
        auto& z = zone(k.zoneBody);
        ContactLog& log = logOn(z);
        // The cart never gets a body, so the zone's side alone decides whether the pair reports.
        sweep(box("Cart", {-4, 0}, {0.5f, 0.5f}));
        const Names expected = k.reports ? Names{"enter Cart", "exit Cart"} : Names{};
        EXPECT_EQ(log.heard, expected);
    }
}

TEST_F(PhysicsContactTest, AKinematicBodyMovedBySpeedHitsStaticColliders) {
    auto& pusher = box("Pusher", {-3, 0}, {1, 1});
    auto& body = pusher.object().addComponent<RigidBody>();
    body.setBodyType(RigidBody::BodyType::Kinematic);
    body.setVelocity({2, 0});
    auto& post = box("Post", {0, 0}, {0.5f, 2});
    ContactLog& postLog = logOn(post);
    tw.seconds(3.0);
    // The pusher is 1 wide and the post 0.5, so they overlap while the pusher's x is between -0.75
    // and 0.75. At speed 2 that lasts 0.75 seconds.
    EXPECT_EQ(postLog.heard, Names{"hit Pusher"}); // once, though it overlaps for a while
    // Three seconds at speed 2 lead from -3 to 3: a kinematic body is not stopped by what it hits.
    EXPECT_NEAR(pusher.transform().position().x, 3.0f, 0.05f);
}

TEST_F(PhysicsContactTest, LeavingPhysicsEndsTriggersButDestroyingJustStops) {
    auto& z = box("Zone", {0, 0}, {4, 4});
    z.setTrigger(true);
    ContactLog& zoneLog = logOn(z);
    auto& ball = circle("Ball", {0, 0}, 0.5f);
    // Without gravity the ball stays inside the zone, so only the changes below can end the
    // contact.
    ball.object().addComponent<RigidBody>().setGravityScale(0.0f);
    ContactLog& ballLog = logOn(ball);
    tw.frames(3);
    ASSERT_EQ(zoneLog.heard, Names{"enter Ball"});

    // The exit is held back until frames run, and it reaches both sides, even the ball whose own
    // collider is now disabled.
    ball.setEnabled(false);
    EXPECT_EQ(zoneLog.heard.size(), 1u); // not from inside the disable
    tw.frames(3);
    EXPECT_EQ(zoneLog.heard, (Names{"enter Ball", "exit Ball"}));
    EXPECT_EQ(ballLog.heard, (Names{"enter Zone", "exit Zone"}));

    ball.setEnabled(true);
    tw.frames(3);
    ball.object().setActive(false);
    tw.frames(3);
    EXPECT_EQ(zoneLog.heard, (Names{"enter Ball", "exit Ball", "enter Ball", "exit Ball"}));

    ball.object().setActive(true);
    tw.frames(3);
    // Drops the messages of the return into the zone, so that what is left afterwards can only
    // come from the destroying.
    zoneLog.heard.clear();
    tw->destroy(ball.object());
    tw.frames(3);
    // Unlike disabling or deactivating, destroying sends no exit to the other side. Code that
    // counts what is inside a zone can't rely on one here.
    EXPECT_EQ(zoneLog.heard, Names{});
}

TEST_F(PhysicsContactTest, RebuildingACollidingShapeEndsNothingThatStillTouches) {
    auto& z = box("Zone", {0, 0}, {4, 4});
    z.setTrigger(true);
    ContactLog& zoneLog = logOn(z);
    auto& ball = circle("Ball", {0, 0}, 0.5f);
    auto& body = ball.object().addComponent<RigidBody>();
    body.setGravityScale(0.0f);
    tw.frames(3);
    // The zone pulses, turns and creeps; the ball grows.
    for (int i = 0; i < 30; ++i) {
        // The scale runs through 1.00 to 1.04 and starts over. The ball's radius ends at 0.79 and
        // the zone's shift at 0.29, so the ball remains well inside the 4 by 4 zone on every step.
        const float s = 1.0f + 0.01f * static_cast<float>(i % 5);
        z.transform().setLocalScale({s, s, 1});
        z.transform().setLocalEulerAngles({0, 0, static_cast<float>(i)});
        z.transform().setPosition({0.01f * static_cast<float>(i), 0, 0});
        ball.setRadius(0.5f + 0.01f * static_cast<float>(i));
        tw.frame();
    }
    // A rebuilt shape must not look like a contact that ended and began again, so thirty changes
    // leave the single enter.
    EXPECT_EQ(zoneLog.heard, Names{"enter Ball"});
    // Moved out for good: now it ends.
    z.transform().setPosition({50, 0, 0});
    tw.frames(2);
    EXPECT_EQ(zoneLog.heard, (Names{"enter Ball", "exit Ball"}));
}

TEST_F(PhysicsContactTest, APairChangingHandsEndsNothingThatStillTouches) {
    // Pairs of a dynamic body are the simulation's, the others the overlap tests'.
    using Type = RigidBody::BodyType;
    struct Case {
        const char* name;
        Type from, to;
        bool takeBodyAway;
    };
    // In the last case the body is destroyed instead of changed, so its second type isn't used.
    const Case cases[] = {
        {"kinematic to dynamic", Type::Kinematic, Type::Dynamic, false},
        {"static to dynamic", Type::Static, Type::Dynamic, false},
        {"dynamic to kinematic", Type::Dynamic, Type::Kinematic, false},
        {"dynamic to static", Type::Dynamic, Type::Static, false},
        {"kinematic to static", Type::Kinematic, Type::Static, false},
        {"dynamic body taken away", Type::Dynamic, Type::Dynamic, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        tw->resetScene("Hand over", 0);
        auto& z = zone(&k.from);
        ContactLog& zoneLog = logOn(z);
        auto& post = box("Post", {0.5f, 0}, {0.5f, 0.5f});
        // The post has its own body, so the pair still reports after the zone's body is destroyed.
        post.object().addComponent<RigidBody>().setBodyType(Type::Kinematic);
        tw.frames(3);
        ASSERT_EQ(zoneLog.heard, Names{"enter Post"});
        if (k.takeBodyAway)
            tw->destroy(z.attachedBody());
        else
            z.attachedBody()->setBodyType(k.to);
        tw.frames(3);
        // The new owner of the pair must take it over as already begun: neither a false exit nor a
        // second enter may appear.
        EXPECT_EQ(zoneLog.heard, Names{"enter Post"});
        // Shows that the handed-over pair is still followed, since its end is reported once when
        // the shapes really part.
        z.transform().setPosition({50, 0, 0});
        tw.frames(2);
        EXPECT_EQ(zoneLog.heard, (Names{"enter Post", "exit Post"}));
    }
}

TEST_F(PhysicsContactTest, GivingOrTakingAwayTheOnlyBodyStartsOrEndsAPair) {
    for (const auto type : {RigidBody::BodyType::Kinematic, RigidBody::BodyType::Static}) {
        SCOPED_TRACE(static_cast<int>(type));
        tw->resetScene("Carried", 0);
        auto& z = box("Zone", {0, 0}, {2, 2});
        z.setTrigger(true);
        ContactLog& zoneLog = logOn(z);
        auto& cart = box("Cart", {0.5f, 0}, {1, 1});
        tw.frames(3);
        // The shapes overlap from the start, but neither side has a body yet, so nothing is
        // reported.
        ASSERT_EQ(zoneLog.heard, Names{});
        auto& body = cart.object().addComponent<RigidBody>();
        body.setBodyType(type);
        tw.frames(3);
        EXPECT_EQ(zoneLog.heard, Names{"enter Cart"});
        tw->destroy(body);
        tw.frames(3);
        // The shapes haven't moved. Losing the only body is enough to end the pair.
        EXPECT_EQ(zoneLog.heard, (Names{"enter Cart", "exit Cart"}));
    }
    // Two colliders riding one body are no pair until one is taken off it.
    tw->resetScene("Riding", 0);
    SceneObject& carrier = at("Carrier", {0, 0});
    carrier.addComponent<RigidBody>().setBodyType(RigidBody::BodyType::Kinematic);
    auto& z = box("Zone", {0, 0}, {2, 2}, &carrier.transform());
    z.setTrigger(true);
    ContactLog& zoneLog = logOn(z);
    auto& cart = box("Cart", {0.5f, 0}, {1, 1}, &carrier.transform());
    tw.frames(3);
    ASSERT_EQ(zoneLog.heard, Names{});
    // The carrier is at the origin, so the cart keeps its place when it leaves. The zone still
    // rides the carrier's body, which gives the new pair the body it needs.
    cart.transform().setParent(nullptr);
    tw.frames(3);
    EXPECT_EQ(zoneLog.heard, Names{"enter Cart"});
}

TEST_F(PhysicsContactTest, KinematicAndStaticPairsFollowWhicheverSideMoves) {
    using Type = RigidBody::BodyType;
    // Two kinematic carts driving through each other, and a static post teleported by hand
    // onto a resting zone and away: each pair begins once and ends once.
    auto& a = box("A", {-3, 0}, {1, 1});
    auto& b = box("B", {3, 0}, {1, 1});
    for (auto* c : {&a, &b}) {
        auto& body = c->object().addComponent<RigidBody>();
        body.setBodyType(Type::Kinematic);
        // The carts start 6 apart and close at 4 units a second. Being 1 wide, they touch after
        // about 1.25 seconds and part at about 1.75, well within the four seconds run below.
        body.setVelocity({c == &a ? 2.0f : -2.0f, 0});
        c->setTrigger(true);
    }
    auto& z = zone(nullptr);
    // Moved up before the first frame, so the zone never meets the carts that cross at y = 0.
    z.transform().setPosition({0, 10, 0});
    z.object().addComponent<RigidBody>().setBodyType(Type::Kinematic);
    auto& post = box("Post", {0, 20}, {0.5f, 0.5f});
    post.object().addComponent<RigidBody>().setBodyType(Type::Static);
    ContactLog& aLog = logOn(a);
    ContactLog& zoneLog = logOn(z);
    tw.seconds(1.0);
    // Only the static post moves here, and the zone at rest must still notice it.
    post.transform().setPosition({0.2f, 10, 0});
    tw.seconds(1.0);
    post.transform().setPosition({0, 20, 0});
    tw.seconds(2.0);
    EXPECT_EQ(aLog.heard, (Names{"enter B", "exit B"}));
    EXPECT_EQ(zoneLog.heard, (Names{"enter Post", "exit Post"}));
}

TEST_F(PhysicsContactTest, HooksMayDestroyObjectsAndTheirErrorsAreLogged) {
    auto& floor = box("Floor", {0, 0}, {10, 1});
    // Added before the log, so it hears the contact first. The result below depends on this order.
    floor.object().addComponent<Crusher>();
    auto& crate = box("Crate", {0, 2}, {1, 1});
    crate.object().addComponent<RigidBody>();
    crate.object().addComponent<Thrower>();
    ContactLog& floorLog = logOn(floor);
    const Ref<SceneObject> crateRef(crate.object());
    tw.seconds(2.0);
    EXPECT_FALSE(crateRef);
    // The crusher came first and took the crate away: its log heard nothing after.
    EXPECT_EQ(floorLog.heard, Names{});
    // The crate's Thrower was destroyed with the crate before its turn came, so it never threw.
    EXPECT_FALSE(tw.logs().containsError("boom"));

    tw->destroyNow(floor.object().getComponent<Crusher>());
    auto& rock = box("Rock", {0, 2}, {1, 1});
    rock.object().addComponent<RigidBody>();
    rock.object().addComponent<Thrower>();
    tw.seconds(2.0);
    EXPECT_TRUE(tw.logs().containsError("onCollisionBegin of Thrower on \"Rock\" failed: boom"));
    // The failed hook on the rock doesn't keep the floor from hearing the same contact.
    EXPECT_EQ(floorLog.heard, Names{"hit Rock"});
}

TEST_F(PhysicsContactTest, ACollidersBodyAboveItHearsItsContacts) {
    box("Floor", {0, 0}, {10, 1});
    SceneObject& cart = at("Cart", {0, 3});
    cart.addComponent<RigidBody>();
    ContactLog& cartLog = cart.addComponent<ContactLog>();
    // The position is local to the cart, so the wheel starts at y = 2.5. It has no body of its own
    // and attaches to the one on its parent.
    auto& wheel = circle("Wheel", {0, -0.5f}, 0.25f, &cart.transform());
    ContactLog& wheelLog = logOn(wheel);
    EXPECT_EQ(wheel.attachedBody(), cart.getComponent<RigidBody>());
    tw.seconds(3.0);
    EXPECT_EQ(wheelLog.heard, Names{"hit Floor"});
    EXPECT_EQ(cartLog.heard, Names{"hit Floor"});
    // The wheel's centre rests at the floor's top of 0.5 plus its radius of 0.25.
    EXPECT_NEAR(wheel.transform().position().y, 0.75f, 0.02f);
}
