/*
 * Checks what overlap queries, raycasts and bounds report for boxes, circles and polygons. Most
 * tests change a transform or a collider and query straight away without running a frame, so
 * queries must pick up pending changes themselves. Results are compared as lists of names, which
 * fixes their order too: rays give the nearest first, and the cases with equal distance or with
 * point and box overlaps expect the order of creation.
 */
#include <cmath>

#include "engine/physics/PolygonCollider.h"
#include "tests/engine/PhysicsSupport.h"

using namespace engine;
using namespace enginetest;

namespace {

// Adds a yes-or-no probe of radius 0.5 around the origin, used after each change to see whether
// the collider has come or gone.
struct PhysicsQueryTest : PhysicsTest {
    bool foundNearOrigin() { return !Physics::overlapCircle({0, 0}, 0.5f).empty(); }
};

} // namespace

TEST_F(PhysicsQueryTest, CircleQuerySeesStaticCollidersWhereTheirObjectsAreNow) {
    auto& crate = box("Crate", {5, 0}, {1, 1});
    Transform& t = crate.transform();
    EXPECT_FALSE(foundNearOrigin());

    t.setPosition({0.8f, 0, 0}); // left edge at 0.3, within the query's 0.5
    EXPECT_EQ(names(Physics::overlapCircle({0, 0}, 0.5f)), Names{"Crate"});

    t.setPosition({3, 0, 0});
    EXPECT_FALSE(foundNearOrigin());
    // The left edge lands at 3 - 2.5 = 0.5, exactly on the rim of the probe, so a bare touch
    // counts as found.
    t.setLocalScale({5, 1, 1}); // now 5 wide: reaches x = 0.5
    EXPECT_TRUE(foundNearOrigin());

    // Disabling the collider and deactivating its object each hide it at once, and undoing either
    // brings it back in the same place.
    crate.setEnabled(false);
    EXPECT_FALSE(foundNearOrigin());
    crate.setEnabled(true);
    EXPECT_TRUE(foundNearOrigin());
    crate.object().setActive(false);
    EXPECT_FALSE(foundNearOrigin());
    crate.object().setActive(true);
    EXPECT_TRUE(foundNearOrigin());
}

TEST_F(PhysicsQueryTest, StaticCollidersFollowParentsTurnsAndReparenting) {
    SceneObject& cart = at("Cart", {10, 0});
    auto& seat = box("Seat", {2, 0}, {1, 1}, &cart.transform());
    EXPECT_FALSE(foundNearOrigin());
    // Only the parent moves, yet the child's static shape has to follow: -2 + 2 = 0.
    cart.transform().setLocalPosition({-2, 0, 0}); // seat at the origin
    EXPECT_TRUE(foundNearOrigin());
    cart.transform().setLocalEulerAngles({0, 0, 90}); // seat swings to (-2, 2)
    EXPECT_FALSE(foundNearOrigin());
    EXPECT_EQ(names(Physics::overlapPointAll({-2, 2})), Names{"Seat"});

    SceneObject& rack = at("Rack", {0, -7});
    // Passing false keeps the local position, so the seat jumps to (2, -7) in the world.
    seat.transform().setParent(&rack.transform(), false); // local (2, 0) under the rack
    EXPECT_EQ(names(Physics::overlapPointAll({2, -7})), Names{"Seat"});
    // The old place must be empty, or the shape would have been copied and not moved.
    EXPECT_TRUE(Physics::overlapPointAll({-2, 2}).empty());
}

TEST_F(PhysicsQueryTest, RaycastDownThroughStackedFloorsFindsThemNearestFirst) {
    // Made out of order so that creation order and distance order differ.
    box("Middle", {0, -2}, {10, 0.5f});
    box("Bottom", {0, -4}, {10, 0.5f});
    box("Top", {0, 0}, {10, 0.5f});
    box("Aside", {20, 0}, {1, 1});

    // The direction has length 3, but distances still come out in world units: from y = 5 to the
    // top face at 0.25 is 4.75.
    auto hits = Physics::raycastAll({0, 5}, {0, -3});
    ASSERT_EQ(names(hits), (Names{"Top", "Middle", "Bottom"}));
    const float expected[] = {4.75f, 6.75f, 8.75f};
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_NEAR(hits[i].distance, expected[i], 1e-3f);
        EXPECT_NEAR(hits[i].point.y, 5.0f - expected[i], 1e-3f);
        EXPECT_NEAR(hits[i].normal.x, 0.0f, 1e-5f);
        EXPECT_NEAR(hits[i].normal.y, 1.0f, 1e-5f);
        EXPECT_EQ(hits[i].fraction, 0.0f); // a ray without an end
    }

    // Seven units reach down to y = -2, past the middle floor's top at -1.75 but short of the
    // bottom one's at -3.75.
    auto shortRay = Physics::raycastAll({0, 5}, {0, -1}, 7.0f);
    ASSERT_EQ(names(shortRay), (Names{"Top", "Middle"}));
    // With a limit given, the fraction is the share of the ray used: 4.75 of 7, about 0.68.
    EXPECT_NEAR(shortRay[0].fraction, 4.75f / 7.0f, 1e-4f);
    EXPECT_EQ(Physics::raycast({0, 5}, {0, -1})->collider->name(), "Top");
    EXPECT_FALSE(Physics::raycast({0, 5}, {0, 1}));
}

TEST_F(PhysicsQueryTest, RaysThatStartInsideOrHaveNoLengthHitWhatHoldsTheOrigin) {
    box("Room", {0, 0}, {4, 4});
    circle("Lamp", {0, 0}, 0.5f);
    box("Wall", {5, 0}, {1, 4});
    struct Case {
        const char* name;
        vec2 direction;
        float distance;
        Names expected;
    };
    // Without a direction or a distance the ray acts as a point test at its origin. Colliders that
    // hold the origin tie at distance 0 and come in order of creation.
    const Case cases[] = {
        {"no direction", {0, 0}, 10.0f, {"Room", "Lamp"}},
        {"no distance", {1, 0}, 0.0f, {"Room", "Lamp"}},
        {"from inside", {1, 0}, 10.0f, {"Room", "Lamp", "Wall"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto hits = Physics::raycastAll({0, 0}, k.direction, k.distance);
        EXPECT_EQ(names(hits), k.expected);
        for (const RaycastHit& h : hits)
            if (h.collider->name() != "Wall") {
                // The wall is the one collider that doesn't hold the origin, so it alone may have
                // a distance above 0.
                EXPECT_EQ(h.distance, 0.0f);
            }
    }
    auto inside = Physics::raycastAll({0, 0}, {1, 0});
    // The wall is 1 wide and centred at x = 5, which puts its near face at 4.5.
    EXPECT_NEAR(inside.back().distance, 4.5f, 1e-3f);
    // A hit from inside has no surface to take a normal from, so it points back against the ray.
    EXPECT_NEAR(inside.front().normal.x, -1.0f, 1e-6f);
}

TEST_F(PhysicsQueryTest, PointQueriesKeepAFixedOrderAndTestTheTrueShape) {
    box("Sign", {0, 0}, {4, 0.2f}).transform().setLocalEulerAngles({0, 0, 45});
    circle("Ball", {0, 0}, 0.3f);
    box("Mat", {0, 0}, {1, 1});
    EXPECT_EQ(names(Physics::overlapPointAll({0, 0})), (Names{"Sign", "Ball", "Mat"}));
    EXPECT_EQ(Physics::overlapPoint({0, 0})->name(), "Sign");
    // Inside the turned sign's bounds but off the sign itself.
    EXPECT_TRUE(Physics::overlapPointAll({1.2f, -1.2f}).empty());
    // The point is about 1.7 from the centre along the turned sign, which reaches 2.
    EXPECT_EQ(names(Physics::overlapPointAll({1.2f, 1.2f})), Names{"Sign"});
    EXPECT_EQ(Physics::overlapPoint({9, 9}), nullptr);
    // The box query takes the same true shapes.
    EXPECT_EQ(names(Physics::overlapBox({1.2f, -1.2f}, {0.2f, 0.2f})), Names{});
    // Ball has radius 0.3 and the query's nearest corner is farther out than that, so it's missing
    // although it shares the centre.
    EXPECT_EQ(names(Physics::overlapBox({0.5f, 0.5f}, {0.2f, 0.2f})), (Names{"Sign", "Mat"}));
}

TEST_F(PhysicsQueryTest, LayerMasksChooseWhatIsFoundAndTriggersCount) {
    const int pickable = Layers::index("InteractableObject");
    box("Floor", {0, 0}, {2, 2});
    // Queries without a mask pass over this layer, but a mask that names it still finds the box.
    box("Shadow", {0, 0}, {2, 2}).object().setLayer(Layers::kIgnoreQueries);
    auto& zone = box("Zone", {0, 0}, {2, 2});
    zone.setTrigger(true);
    zone.object().setLayer(pickable);

    EXPECT_EQ(names(Physics::overlapPointAll({0, 0})), (Names{"Floor", "Zone"}));
    EXPECT_EQ(names(Physics::overlapCircle({0, 0}, 1.0f, Layers::mask(pickable))), Names{"Zone"});
    EXPECT_EQ(names(Physics::overlapPointAll({0, 0}, Layers::mask(Layers::kIgnoreQueries))),
              Names{"Shadow"});
    // All bits set takes in the ignored layer too. The three tops are equally far from the ray's
    // start, so creation order decides.
    EXPECT_EQ(names(Physics::raycastAll({0, 5}, {0, -1}, 10.0f, ~0u)),
              (Names{"Floor", "Shadow", "Zone"}));
}

TEST_F(PhysicsQueryTest, BoundsFollowTurnsScalesAndOffsets) {
    struct Case {
        const char* name;
        vec2 size, offset;
        vec3 euler, scale;
        vec2 center, extents;
    };
    const float d = std::sqrt(0.5f) * 1.5f; // a 2x1 box turned 45°: (1 + 0.5) / √2 each way
    // For the offset cases the centre moves with the turn: (1, 0) turned by 90 degrees becomes (0,
    // 1), so (3, 4) gives (3, 5). Half a turn about y makes it (-1, 0), which gives (2, 4).
    const Case cases[] = {
        {"plain", {2, 1}, {0, 0}, {0, 0, 0}, {1, 1, 1}, {3, 4}, {1, 0.5f}},
        {"quarter turn", {2, 1}, {0, 0}, {0, 0, 90}, {1, 1, 1}, {3, 4}, {0.5f, 1}},
        {"eighth turn", {2, 1}, {0, 0}, {0, 0, 45}, {1, 1, 1}, {3, 4}, {d, d}},
        {"scaled", {2, 1}, {0, 0}, {0, 0, 0}, {2, 3, 1}, {3, 4}, {2, 1.5f}},
        {"offset turned", {2, 1}, {1, 0}, {0, 0, 90}, {1, 1, 1}, {3, 5}, {0.5f, 1}},
        {"flipped about y", {2, 1}, {1, 0}, {0, 180, 0}, {1, 1, 1}, {2, 4}, {1, 0.5f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto& c = box(k.name, {3, 4}, k.size);
        c.setOffset(k.offset);
        c.transform().setLocalEulerAngles(k.euler);
        c.transform().setLocalScale(k.scale);
        const Bounds2D b = c.bounds();
        EXPECT_NEAR(b.center().x, k.center.x, 1e-4f);
        EXPECT_NEAR(b.center().y, k.center.y, 1e-4f);
        EXPECT_NEAR(b.extents().x, k.extents.x, 1e-4f);
        EXPECT_NEAR(b.extents().y, k.extents.y, 1e-4f);
        EXPECT_TRUE(b.contains(k.center));
        // A point just past the upper right corner is outside, so the bounds carry no margin as
        // large as 0.01.
        EXPECT_FALSE(b.contains(k.center + k.extents + vec2(0.01f)));
        c.object().setActive(false);
    }
    auto& ball = circle("Ball", {0, 0}, 1.0f);
    ball.transform().setLocalScale({1, 3, 1}); // stays round, by the larger scale
    // Radius 1 times the larger scale 3 gives a width of 6, although the x scale is 1.
    EXPECT_NEAR(ball.bounds().size().x, 6.0f, 1e-4f);
    EXPECT_NEAR(ball.bounds().size().y, 6.0f, 1e-4f);
}

TEST_F(PhysicsQueryTest, ZeroOrNegativeSizesAreReportedAndTheColliderStillWorks) {
    SceneObject& level = tw.object("Level");
    auto& flat = box("FlatWall", {0, 0}, {0, 2}, &level.transform());
    // The parent gives both objects a path, and the checks below expect the messages to name them
    // by it.
    auto& hole = circle("Hole", {5, 0}, -1.0f, &level.transform());
    EXPECT_TRUE(tw.logs().containsError("Level/FlatWall"));
    EXPECT_TRUE(tw.logs().containsError("Level/Hole"));
    EXPECT_EQ(tw.logs().count("Level/FlatWall"), 1); // once, not at every use

    EXPECT_EQ(names(Physics::overlapPointAll({0, 0.9f})), Names{"FlatWall"});
    EXPECT_EQ(names(Physics::overlapPointAll({5, 0})), Names{"Hole"});
    // Unusable sizes are replaced by something above zero, so the bounds never collapse or turn
    // inside out.
    EXPECT_GT(flat.bounds().size().x, 0.0f);
    EXPECT_GT(hole.bounds().size().x, 0.0f);
    // A body resting on the thin wall runs without trouble.
    auto& ball = circle("Ball", {0, 3}, 0.25f);
    ball.object().addComponent<RigidBody>();
    tw.seconds(2.0);
    EXPECT_LT(ball.transform().position().y, 3.0f);

    // Squashed flat by its scale: no error (a pop-in tween starts there), still findable.
    tw.logs().clear();
    auto& popping = box("Popping", {9, 0}, {1, 1});
    popping.transform().setLocalScale({0, 0, 1});
    // A scale of zero is treated differently from a size of zero: the collider is kept findable in
    // both cases, but only the size is an error.
    EXPECT_EQ(names(Physics::overlapPointAll({9, 0})), Names{"Popping"});
    EXPECT_FALSE(tw.logs().containsError("Popping"));
}

TEST_F(PhysicsQueryTest, PolygonsTakeTheHullOfTheirPoints) {
    auto& roof = at("Roof", {0, 0}).addComponent<PolygonCollider>();
    // A triangle, with a point inside it that makes no dent.
    roof.setPoints({{-2, 0}, {2, 0}, {0, 0.5f}, {0, 2}});
    roof.setOffset({0, 1});
    EXPECT_EQ(names(Physics::overlapPointAll({0, 2.5f})), Names{"Roof"});
    EXPECT_TRUE(Physics::overlapPointAll({1.5f, 2.5f}).empty()); // outside the slope
    EXPECT_NEAR(roof.bounds().max().y, 3.0f, 1e-5f);
    EXPECT_NEAR(roof.bounds().min().x, -2.0f, 1e-5f);
    EXPECT_FALSE(tw.logs().containsError("Roof"));

    // Two points enclose no area. The collider reports this and can still be found on the line
    // between them.
    roof.setPoints({{0, 0}, {1, 0}});
    EXPECT_TRUE(tw.logs().containsError("PolygonCollider on \"Roof\""));
    EXPECT_EQ(names(Physics::overlapPointAll({0.5f, 1})), Names{"Roof"});
}

TEST_F(PhysicsQueryTest, QueriesWithNothingToFindAreEmpty) {
    // Asked before the test has made any collider, so queries must cope with a world that has no
    // physics in it.
    EXPECT_TRUE(Physics::overlapCircle({0, 0}, 100.0f).empty()); // no physics yet
    EXPECT_TRUE(Physics::raycastAll({0, 0}, {1, 0}).empty());
    box("Far", {1000, 0}, {1, 1});
    EXPECT_TRUE(Physics::overlapCircle({0, 0}, 10.0f).empty());
    // A collider exists by now, so the empty result comes from the NaN start and not from an empty
    // world.
    EXPECT_TRUE(Physics::raycastAll({NAN, 0}, {1, 0}).empty());
    // Without a distance the ray still reaches the box, whose near face is at 999.5.
    EXPECT_EQ(names(Physics::raycastAll({0, 0}, {1, 0})), Names{"Far"});
}
