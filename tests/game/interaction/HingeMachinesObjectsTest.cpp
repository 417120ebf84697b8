/*
 * Simulated touches drag the bucket of a two-bone crane, and the checks cover the chain's target,
 * the bend of the arm, the bucket's turn and the claim on the touch. The hinge component sits on
 * the bucket, and its IK_CCD is the same transform the IkChain solves for, so one drag reaches the
 * arm through that shared target. Each step of a gesture is followed by a frame, because the
 * results are read only after the step has been processed.
 */
#include "game/interaction/HingeMachinesObjects.h"
#include "engine/render/IkChain.h"
#include "game/input/TouchClaim.h"
#include "tests/game/interaction/EffectsFixture.h"

using namespace parktest;
using park::HingeMachinesObjects;

namespace {

// A crane: an arm of two bones bent by a chain whose target the bucket's drag moves.
struct HingeMachinesObjectsTest : EffectsTest {
    SceneObject* target = nullptr;
    SceneObject* tip = nullptr;
    SceneObject* bucket = nullptr;
    HingeMachinesObjects* hinge = nullptr;

    HingeMachinesObjectsTest() {
        SceneObject& arm = at("Arm", {0, 0});
        SceneObject& elbow = at("Elbow", {1, 0}, &arm.transform());
        // Both bones are one unit long and start out straight, so the arm reaches two units from
        // the origin. The target starts on the tip, which leaves the chain nothing to bend until a
        // drag.
        tip = &at("Tip", {2, 0}, &elbow.transform());
        target = &at("Target", {2, 0});
        GameWorld::inactive<IkChain>(arm, [&](IkChain& ik) {
            ik.effector = &tip->transform();
            ik.target = &target->transform();
        });
        bucket = &at("Bucket", {2, 0});
        bucket->addComponent<BoxCollider>().setSize({1, 1});
        hinge = &bucket->addComponent<HingeMachinesObjects>();
        hinge->IK_CCD = &target->transform();
        tw.frame();
    }

    float turn() const { return bucket->transform().eulerAngles().z; }
};

// Signed shortest turn in degrees, within -180 to 180. From 45 to 270 it gives -135 rather than
// 225, so angles can be compared across the wrap at 360.
float towards(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

} // namespace

TEST_F(HingeMachinesObjectsTest, TheFingerMovesTheChainsTargetKeepingItsOffsetAndHoldsTheCamera) {
    struct Case {
        const char* name;
        vec2 targetAtPress;
        vec2 press;
        vec2 finger;
        vec2 expected;
    };
    // The kept offset is target minus bucket centre at the press. In the second case that is (0,
    // 0.5), so a finger at (1, 1) puts the target at (1, 1.5). In the third, an offset taken from
    // the press point would give (0.7, 0.8) instead of (1, 1).
    const Case cases[] = {
        {"target under the bucket", {2, 0}, {2, 0}, {1, 1.5f}, {1, 1.5f}},
        {"target above the bucket", {2, 0.5f}, {2, 0}, {1, 1}, {1, 1.5f}},
        // Measured from the bucket's centre, not from where the finger went down.
        {"pressed off centre", {2, 0}, {2.3f, 0.2f}, {1, 1}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target->transform().setPosition(vec3(c.targetAtPress, 0.0f));
        tw.touchDown(0, px(c.press));
        tw.frame();
        EXPECT_TRUE(park::TouchClaim::claimed());
        tw.touchMove(0, px(c.finger));
        tw.frame();
        EXPECT_NEAR(pos(*target).x, c.expected.x, 1e-3f);
        EXPECT_NEAR(pos(*target).y, c.expected.y, 1e-3f);
        tw.touchUp(0);
        tw.frame();
        EXPECT_FALSE(park::TouchClaim::claimed());
        tw.frames(3);
        // The cases press at or near (2, 0), so the bucket has to be back there before the next
        // one.
        bucket->transform().setPosition({2, 0, 0});
    }
}

TEST_F(HingeMachinesObjectsTest, TheChainBendsTheArmToTheFinger) {
    tw.touchDown(0, px({2, 0}));
    tw.frame();
    // This point is about 1.8 units from the arm's root, within its reach of 2, so the tip can
    // really get there.
    tw.touchMove(0, px({1, 1.5f}));
    tw.frames(10);
    EXPECT_LT(glm::distance(vec2(pos(*tip)), vec2(1, 1.5f)), 0.05f);
    EXPECT_NEAR(turn(), 0.0f, 1e-3f); // without a focus point the bucket keeps its turn
    tw.touchUp(0);
    tw.frame();
}

TEST_F(HingeMachinesObjectsTest, TheBucketTurnsASixthOfTheWayToItsFocusEachFrameAndGetsThere) {
    SceneObject& focus = at("Focus", {0, 0});
    hinge->focusPoint = &focus.transform();
    struct Case {
        vec2 focusAt;
        float angle;
    };
    // The angles run from the bucket at (2, 0) to the focus: straight up is 90, and (4, 2) lies
    // two right and two up, hence 45. The turn carries over, so each case starts at the angle
    // where the one before it ended.
    const Case cases[] = {{{2, 3}, 90}, {{4, 2}, 45}, {{2, -1}, 270}, {{0, 0}, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        focus.transform().setPosition(vec3(c.focusAt, 0.0f));
        const float start = turn();
        tw.touchDown(0, px({2, 0}));
        tw.frame();
        EXPECT_NEAR(turn(), start, 1e-3f); // the press alone turns nothing
        // The finger moves to the point it is already on. The bucket stays put, so the angle to
        // the focus is constant while the turn is measured.
        tw.touchMove(0, px({2, 0}));
        tw.frame();
        // From 0 towards 90 the first frame turns 15 degrees; in the next case, from 90 to 45, it
        // turns -7.5.
        EXPECT_NEAR(towards(start, turn()), towards(start, c.angle) / 6.0f, 0.05f);
        tw.frames(60);
        EXPECT_NEAR(towards(turn(), c.angle), 0.0f, 0.05f);
        tw.touchUp(0);
        tw.frame();
        target->transform().setPosition({2, 0, 0});
        bucket->transform().setPosition({2, 0, 0});
        tw.frames(2);
    }
}

TEST_F(HingeMachinesObjectsTest, APartTakenAwayMidPressGivesTheCameraBack) {
    tw.touchDown(0, px({2, 0}));
    tw.frame();
    ASSERT_TRUE(park::TouchClaim::claimed());
    // The claim has to go during the deactivation itself, as no frame runs before the check.
    bucket->setActive(false);
    EXPECT_FALSE(park::TouchClaim::claimed());
    bucket->setActive(true);
    tw.touchMove(0, px({1, 1}));
    tw.frame();
    tw.touchUp(0);
    tw.frame();
    EXPECT_FALSE(park::TouchClaim::claimed());
}

TEST_F(HingeMachinesObjectsTest, TheContractAsksForItsColliderItsTargetAndTheCamera) {
    SceneObject& o = tw.object("Loose");
    o.setActive(false);
    o.addComponent<HingeMachinesObjects>();
    const auto lines = needs(o);
    // Exactly three lines: focusPoint is unset here too, but it is optional and not reported.
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_TRUE(mentions(lines, "Collider on it"));
    EXPECT_TRUE(mentions(lines, "\"IK_CCD\""));
    EXPECT_TRUE(mentions(lines, "\"Main Camera\""));
}
