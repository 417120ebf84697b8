/*
 * Checks the transform hierarchy: how local position, rotation and scale combine into world
 * values, and how parenting changes them. The tests set values on one side, local or world, and
 * read the other back through a parent chain. Others cover child order, path lookup, refused
 * cycles, inherited inactivity and a world-space tween under a moving parent. Positions are
 * compared with a tolerance, since they pass through rotations and divisions.
 */
#include <gtest/gtest.h>

#include "ExpectNear.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tween.h"

using namespace engine;
using enginetest::expectNear;

namespace {

struct TransformTest : ::testing::Test {
    harness::TestWorld tw;
};

} // namespace

TEST_F(TransformTest, WorldValuesComposeThroughTheChain) {
    Transform& p = tw.object("P").transform();
    Transform& c = tw.object("C", &p).transform();
    p.setLocalPosition({1, 2, 0});
    p.setLocalEulerAngles({0, 0, 90});
    p.setLocalScale({2, 2, 1});
    c.setLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and moves by (1, 2) to (1, 4).
    expectNear(c.position(), {1, 4, 0});
    expectNear(c.eulerAngles(), {0, 0, 90});
    expectNear(c.lossyScale(), {2, 2, 1});
    c.setPosition({0, 0, 0});
    // The inverse runs backwards: the offset (-1, -2) turns by -90 degrees to (-2, 1) and halves
    // to (-1, 0.5).
    expectNear(c.localPosition(), {-1, 0.5f, 0});
    p.setLocalPosition({0, 0, 0}); // a moved parent moves the child's cached world value
    expectNear(c.position(), {-1, -2, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldValuesUnderRotatedAndScaledParents) {
    struct Case {
        vec3 parentPos, parentEuler, parentScale;
    };
    const Case cases[] = {
        {{3, -2, 0}, {0, 0, 45}, {2, 0.5f, 1}},
        {{-1, 4, 0}, {0, 180, 30}, {1.5f, 1.5f, 1}},
        {{0, 0, 5}, {0, 0, -120}, {0.25f, 3, 1}},
    };
    for (const auto& k : cases) {
        Transform& parent = tw.object("P").transform();
        parent.setLocalPosition(k.parentPos);
        parent.setLocalEulerAngles(k.parentEuler);
        parent.setLocalScale(k.parentScale);
        Transform& item = tw.object("I").transform();
        item.setPosition({1.25f, -0.75f, 0});
        item.setEulerAngles({0, 0, 10});
        // Without a second argument the world values are kept, so the local ones must be
        // recomputed against this parent.
        item.setParent(&parent);
        expectNear(item.position(), {1.25f, -0.75f, 0});
        // Both sides take the same path through a quaternion, so they give the same one of several
        // equivalent angle triples.
        expectNear(vec3(glm::eulerAngles(item.rotation())),
                   vec3(glm::eulerAngles(quatFromEuler({0, 0, 10}))));
        item.setParent(nullptr, true);
        expectNear(item.position(), {1.25f, -0.75f, 0});
        // Going under the parent and out again must undo its scale, even where that scale differs
        // per axis.
        expectNear(item.localScale(), {1, 1, 1});
    }
}

TEST_F(TransformTest, SetParentWithoutKeepingUsesTheLocalValues) {
    Transform& parent = tw.object("P").transform();
    parent.setLocalPosition({5, 0, 0});
    Transform& item = tw.object("I").transform();
    item.setLocalPosition({1, 1, 0});
    // With false the local (1, 1) is left alone and read under the new parent at x = 5, so the
    // item jumps to (6, 1).
    item.setParent(&parent, false);
    expectNear(item.position(), {6, 1, 0});
    EXPECT_EQ(item.siblingIndex(), 0);
    EXPECT_EQ(parent.childCount(), 1);
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndFindWalksPaths) {
    Transform& root = tw.object("Shelf").transform();
    Transform& a = tw.object("Area", &root).transform();
    tw.object("Point0", &a);
    Transform& p1 = tw.object("Point1", &a).transform();
    // The path starts below the object searched from, so "Shelf" is not part of it, while path()
    // further down does include the root.
    EXPECT_EQ(root.find("Area/Point1"), &p1);
    EXPECT_EQ(root.find("Area/Missing"), nullptr);
    EXPECT_EQ(p1.siblingIndex(), 1);
    p1.setSiblingIndex(0);
    EXPECT_EQ(a.child(0), &p1);
    EXPECT_EQ(a.child(5), nullptr);
    EXPECT_TRUE(tw.logs().containsError("child 5"));
    EXPECT_EQ(p1.object().path(), "Shelf/Area/Point1");
    EXPECT_EQ(&p1.root(), &root);
}

TEST_F(TransformTest, ParentingUnderItselfIsRefused) {
    Transform& a = tw.object("A").transform();
    Transform& b = tw.object("B", &a).transform();
    a.setParent(&b);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_TRUE(tw.logs().containsError("cannot go under itself"));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    SceneObject& off = tw.object("Off");
    off.setActive(false);
    SceneObject& item = tw.object("Item");
    item.transform().setParent(&off.transform());
    // The item's own flag is untouched; only the combined state turns false, because an ancestor
    // is inactive.
    EXPECT_TRUE(item.activeSelf());
    EXPECT_FALSE(item.activeInHierarchy());
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const vec3 cases[] = {{0, 0, 0}, {0, 0, 90}, {0, 180, 0}, {30, 60, 270}, {350, 10, 5}};
    for (vec3 e : cases)
        expectNear(eulerFromQuat(quatFromEuler(e)), e, 1e-3f);
}

TEST_F(TransformTest, WorldYTweenWinsWhileTheParentMoves) {
    Transform& parent = tw.object("Parent").transform();
    Transform& item = tw.object("Item", &parent).transform();
    item.setLocalPosition({0, 3, 0});
    tween::moveY(item, -2.0f, 0.5f);
    for (int i = 0; i < 30; ++i) { // the tween's 0.5 s
        // The parent moves before each frame, 1.5 up in all, so the local y must end at -3.5 for
        // the world y to be -2. A tween that worked out a local target once at its start would
        // miss.
        parent.translate({0.1f, 0.05f, 0});
        tw.frame();
        if (i < 29) {
            EXPECT_GT(item.position().y, -2.0f);
        }
    }
    EXPECT_NEAR(item.position().y, -2.0f, 1e-4f);
    EXPECT_NEAR(item.position().x, parent.position().x, 1e-4f) << "x still follows the parent";
}
