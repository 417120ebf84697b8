/*
 * These tests build a drop area whose object also carries a static body and a NetDrag, then bring
 * items into it by finger or by moving the transform directly. Results are read from the item's
 * parent, which becomes one of the area's points on landing, and from its sorting layer. Each
 * landing needs frames or seconds of world time, so the checks follow a fixed wait.
 */
#include <string>

#include "engine/physics/RigidBody.h"
#include "game/interaction/NetDrag.h"
#include "tests/game/interaction/EffectsFixture.h"

using namespace parktest;
using park::Interactable;
using park::NetDrag;
using park::PlacingObjectData;

namespace {

// A net with two points hung over the floor; plates and glasses that touch it settle.
struct NetDragTest : EffectsTest {
    PlacingObjectData* net = nullptr;
    NetDrag* drag_ = nullptr;

    NetDragTest() {
        ground("Floor", {0, -3}, {20, 1});
        net = &area("Net", {2, 1}, {3, 1}, 2); // points at x = 1.5, 2.5
        net->object().addComponent<RigidBody>().setBodyType(RigidBody::BodyType::Static);
        // NetDrag goes on last, with the object inactive, so its first enable finds the area,
        // collider and body already there.
        drag_ = &GameWorld::inactive<NetDrag>(net->object(), [](NetDrag&) {});
    }

    Interactable& dish(const std::string& name, vec2 where) {
        Interactable& it = item(name, where, 4);
        allow(it, {net});
        return it;
    }
    static const std::string& layerOf(const Interactable& it) { return layer(it.object()); }
};

} // namespace

TEST_F(NetDragTest, AnItemThatHasSlidOntoAPointHangsInTheDragLayerRightOnIt) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "net on" : "net off");
        drag_->setEnabled(on);
        Interactable& cup = dish("cup", {-4, -3});
        SceneObject& handle = at("Handle", {-4, -2.7f}, &cup.transform());
        handle.addComponent<SpriteRenderer>().setSortingOrder(5);
        tw.frame();

        drag({-4, -3}, {2.6f, 1.2f});
        tw.seconds(0.1);
        // The drop at x = 2.6 is 0.1 from point 1 and 1.1 from point 0, so the nearer point
        // becomes the parent while the cup is still sliding.
        ASSERT_EQ(cup.transform().parent(), net->arrayOfPoints[1].get());
        EXPECT_EQ(layerOf(cup), "Default"); // still sliding
        tw.seconds(0.3);
        EXPECT_EQ(layerOf(cup), on ? "Drag_Layer" : "Default");
        EXPECT_EQ(layer(handle), "Default"); // only the item's own picture
        EXPECT_EQ(cup.transform().localPosition(), vec3(0.0f));
        tw->destroyNow(cup.object());
    }
}

TEST_F(NetDragTest, PlatesAndGlassesThatTouchTheNetSettleByTheirDropLogic) {
    struct Case {
        const char* name;
        bool settles;
    };
    // The name must match as a whole: "plate(Clone)" contains "plate" and still stays where it was
    // put.
    const Case cases[] = {
        {"plate", true}, {"glass", true}, {"cup", false}, {"plate(Clone)", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Interactable& it = dish(c.name, {-4, -3});
        tw.frame();
        it.transform().setPosition({1.6f, 0.9f, 0}); // into the net, by no finger
        tw.frames(3);
        if (c.settles)
            EXPECT_EQ(it.transform().parent(), net->arrayOfPoints[0].get());
        else
            EXPECT_EQ(it.transform().parent(), nullptr);
        tw->destroyNow(it.object());
        tw.frames(3);
    }
}

TEST_F(NetDragTest, APlateStillInTheFingerSettlesOnlyWhenLetGo) {
    Interactable& plate = dish("plate", {-4, -3});
    tw.frame();
    tw.touchDown(0, px({-4, -3}));
    tw.frame();
    tw.touchMove(0, px({1.6f, 0.9f}));
    // Without a finger this same position settles a plate within three frames; here the touch
    // holds it back.
    tw.frames(3);
    EXPECT_EQ(plate.transform().parent(), nullptr);
    EXPECT_EQ(layerOf(plate), "Drag_Layer");
    // Moving on to x = 2.6 makes point 1 the nearest, so the final parent shows that the place of
    // release decides.
    tw.touchMove(0, px({2.6f, 0.9f}));
    tw.frame();
    EXPECT_NEAR(pos(plate.object()).x, 2.6f, 1e-3f); // still follows the finger
    tw.touchUp(0);
    tw.frame();
    tw.seconds(0.5);
    EXPECT_EQ(plate.transform().parent(), net->arrayOfPoints[1].get());
}

TEST_F(NetDragTest, TheContractAsksForTheDropAreaAndATriggerOnABody) {
    SceneObject& o = tw.object("Bare");
    // Inactive, the object can hold a NetDrag without its partners, because the component is not
    // enabled.
    o.setActive(false);
    o.addComponent<NetDrag>();
    const auto lines = needs(o);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_TRUE(mentions(lines, "PlacingObjectData on it"));
    EXPECT_TRUE(mentions(lines, "Collider on it"));
    EXPECT_TRUE(mentions(lines, "RigidBody on it"));
}
