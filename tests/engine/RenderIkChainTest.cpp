/*
 * Runs the chain solver on a straight arm of three unit bones: a test places the goal, lets the
 * world run a few frames and reads back where the joints ended. The fixture sets effector and
 * target before a frame runs, and distance to the goal is measured in x and y only.
 */
#include <gtest/gtest.h>

#include "engine/render/IkChain.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// Three bones of length 1 along x from the origin, the tip at (3, 0).
struct IkChainTest : ::testing::Test {
    harness::TestWorld tw;
    Transform& root = tw.object("Shoulder").transform();
    Transform& elbow = tw.object("Elbow", &root).transform();
    Transform& wrist = tw.object("Wrist", &elbow).transform();
    Transform& tip = tw.object("Hand", &wrist).transform();
    Transform& goal = tw.object("Goal").transform();
    IkChain& chain = root.object().addComponent<IkChain>();

    IkChainTest() {
        elbow.setLocalPosition({1, 0, 0});
        wrist.setLocalPosition({1, 0, 0});
        tip.setLocalPosition({1, 0, 0});
        chain.effector = &tip;
        chain.target = &goal;
    }
};

} // namespace

TEST_F(IkChainTest, ReachesAReachableTargetAndKeepsTheBoneLengths) {
    // Each goal is nearer than the full reach of 3. The last, about 2.92 away, is the closest to
    // full stretch.
    const vec3 goals[] = {{1.5f, 1.5f, 0}, {0, 2.5f, 0}, {-1, -1, 0}, {2.9f, 0.3f, 0}};
    for (vec3 g : goals) {
        SCOPED_TRACE(testing::Message() << g.x << "," << g.y);
        // Straightens the arm again, so no goal starts from the bend the one before it left.
        for (Transform* bone : {&root, &elbow, &wrist})
            bone->setLocalRotation(quat(1, 0, 0, 0));
        goal.setPosition(g);
        tw.frames(5); // ten passes a frame; near full stretch each pass gains little

        EXPECT_LE(glm::length(vec2(tip.position()) - vec2(g)), chain.tolerance);
        EXPECT_NEAR(glm::length(elbow.position() - root.position()), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::length(tip.position() - wrist.position()), 1.0f, 1e-4f);
        EXPECT_EQ(root.position(), vec3(0.0f)); // the root turns, it does not move
    }
}

TEST_F(IkChainTest, AnUnreachableTargetStretchesTheChainTowardIt) {
    goal.setPosition({0, 10, 0});
    tw.frames(3);
    EXPECT_NEAR(tip.position().x, 0.0f, 0.05f);
    EXPECT_NEAR(tip.position().y, 3.0f, 0.01f);
}

TEST_F(IkChainTest, WorksUnderAMirroredParentAndRefusesAnEffectorOutsideTheChain) {
    Transform& body = tw.object("Body").transform();
    // Seen from the front, the half turn about y reverses the sense of turns about z, so world
    // angles used as local ones would bend the arm the wrong way.
    body.setLocalEulerAngles({0, 180, 0}); // a character turned to face left
    root.setParent(&body, false);
    goal.setPosition({-1.5f, 1.5f, 0});
    tw.frames(3);
    EXPECT_LE(glm::length(vec2(tip.position()) - vec2(goal.position())), chain.tolerance);

    chain.effector = &goal;
    EXPECT_TRUE(chain.bones().empty());
    tw.frames(2);
    EXPECT_EQ(tw.logs().count("IkChain on \"Body/Shoulder\": the effector is not below the root"),
              1);
}

TEST_F(IkChainTest, AFrameEndsWhateverTheIterationCount) {
    chain.iterations = 2'000'000'000;
    chain.tolerance = 0.0f;
    goal.setPosition({10, 10, 0}); // out of reach: every pass allowed is taken
    tw.frame();
    EXPECT_NEAR(glm::length(vec2(tip.position())), 3.0f, 1e-3f) << "stretched toward it";
    // Along the diagonal the tip is at y = 3 / sqrt(2), about 2.12.
    EXPECT_GT(tip.position().y, 2.0f);
}
