#include <cmath>

#include "game/minigames/balltoss/BallDrag.h"
#include "tests/game/minigames/balltoss/BallTossFixture.h"

using namespace parktest;
using park::BallDrag;

namespace {

// A drag-driven ball with its body, and a trigger to roll into.
struct BallDragTest : BallTossTest {
    BallDrag* drag = nullptr;
    RigidBody* body = nullptr;

    BallDragTest() {
        SceneObject& o = placeAt(tw, "Drag Ball", {-4.0f, 0.0f});
        o.addComponent<CircleCollider>().setRadius(0.3f);
        body = &o.addComponent<RigidBody>();
        body->setGravityScale(1.0f);
        drag = &o.addComponent<BallDrag>();
        tw.frame();
    }

    SceneObject& trigger(const std::string& name, vec2 at) {
        SceneObject& t = placeAt(tw, name, at);
        auto& box = t.addComponent<BoxCollider>();
        box.setSize({1.0f, 4.0f});
        box.setTrigger(true);
        return t;
    }
};

} // namespace

TEST_F(BallDragTest, DraggedItTakesTheFingersScreenChangeOfEachFrame) {
    const vec2 start = px({-4.0f, 0.0f});
    tw.touchDown(0, start);
    tw.frame();
    tw.touchMove(0, start + vec2(0.5f, 0.25f));
    tw.frame();
    EXPECT_EQ(drag->force(), vec3(0.5f, 0.25f, 0.0f));
    tw.touchMove(0, start + vec2(1.5f, 0.25f));
    tw.frame();
    EXPECT_EQ(drag->force(), vec3(1.0f, 0.0f, 0.0f));
    tw.frame(); // a finger held still gives no change
    EXPECT_EQ(drag->force(), vec3(0.0f));
    tw.touchUp(0);
    tw.frame();
}

TEST_F(BallDragTest, TheBackgroundTriggerEndsTheDragAndALaterReleaseKeepsAtMostTheTopSpeed) {
    trigger("background", {-2.0f, 0.0f});
    vec2 finger = px({-4.0f, 0.0f});
    tw.touchDown(0, finger);
    tw.frame();
    for (int f = 0; f < 40; ++f) { // 4 pixels a frame: 4 units a second to the right
        finger += vec2(4.0f, 0.0f);
        tw.touchMove(0, finger);
        tw.frame();
    }
    EXPECT_EQ(tw.logs().count("collide"), 1);
    EXPECT_FALSE(drag->dragEnable);
    EXPECT_EQ(body->gravityScale(), 0.0f);
    EXPECT_EQ(drag->force(), vec3(4.0f, 0.0f, 0.0f)); // the moves after the trigger not heard
    tw.touchUp(0);
    tw.frame();
    EXPECT_NEAR(drag->force().x, drag->topSpeed, 1e-4f);
    EXPECT_EQ(drag->force().y, 0.0f);
    tw.frames(3); // every physics step sets the velocity to it
    EXPECT_NEAR(body->velocity().x, drag->topSpeed, 1e-4f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-4f);
    tw.seconds(1.5);
    EXPECT_EQ(body->gravityScale(), 1.0f); // out of the trigger, gravity again
}

TEST_F(BallDragTest, OtherTriggersHoldItUpWithoutEndingTheDragAndARestingBallKeepsNoSpeed) {
    trigger("Cloud", {-4.0f, 0.0f});
    tw.frames(2);
    EXPECT_EQ(body->gravityScale(), 0.0f);
    EXPECT_TRUE(drag->dragEnable);
    EXPECT_FALSE(tw.logs().contains("collide"));

    drag->dragEnable = false; // at rest, let go: nothing to cap, and no direction to divide by
    drag->topSpeed = -1.0f;
    tw.touchDown(0, px({-4.0f, 0.0f}));
    tw.frame();
    tw.touchUp(0);
    tw.frame();
    EXPECT_EQ(drag->force(), vec3(0.0f));
}
