/*
 * Dishes are put or carried into a bin with a trigger collider, and the tests follow them as they
 * fly to its mouth, shrink and are destroyed. The fixture builds the floor and the bin; each dish
 * starts far to the left and is then moved into the trigger, where a physics step has to run
 * before the bin notices it. The waits follow that sequence: at the mouth within half a second,
 * partly shrunk after one second, gone after about one and a half. The last test checks the scene
 * contract on a separate object.
 */
#include <string>

#include "engine/physics/RigidBody.h"
#include "game/input/TouchClaim.h"
#include "game/interaction/DustbinTrigger.h"
#include "game/interaction/InteractableEventHandler.h"
#include "tests/game/interaction/EffectsFixture.h"

using namespace parktest;
using park::DustbinTrigger;
using park::Interactable;
using park::ItemMover;

namespace {

// Slightly right of the bin's own position and 0.215 above it, so a dish that merely went to the
// bin's centre would fail.
const vec3 kMouth{2.821f, -0.285f, 0.0f};

// A bin whose mouth is where the bin flies things to, and dishes lying on the floor.
struct DustbinTriggerTest : EffectsTest {
    DustbinTriggerTest() {
        ground("Floor", {0, -3}, {20, 1});
        SceneObject& bin = at("Bin", {2.8f, -0.5f});
        auto& box = bin.addComponent<BoxCollider>();
        box.setSize({1, 1.5f});
        // A trigger reports the touch without pushing the dish away, so the dish can pass into the
        // bin.
        box.setTrigger(true);
        bin.addComponent<RigidBody>().setBodyType(RigidBody::BodyType::Static);
        bin.addComponent<DustbinTrigger>();
    }
    static void expectAtMouth(const SceneObject& o) {
        EXPECT_NEAR(pos(o).x, kMouth.x, 1e-3f);
        EXPECT_NEAR(pos(o).y, kMouth.y, 1e-3f);
    }
};

} // namespace

TEST_F(DustbinTriggerTest, AGlassOrAPlateFliesToTheMouthShrinksToNothingAndIsGone) {
    struct Case {
        const char* name;
        bool swallowed;
    };
    // The cases differ in name alone, so the name decides what is swallowed, and the cup shows
    // that other items are left lying.
    const Case cases[] = {{"glass", true}, {"plate", true}, {"cup", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Interactable& it = item(c.name, {-4, -3}, 0, nullptr, vec3(0.8f));
        Ref<SceneObject> dish = &it.object();
        tw.frame();
        // Inside the trigger, which spans x 2.3 to 3.3 and y -1.25 to 0.25, but still short of the
        // mouth, so there is a flight to see.
        it.transform().setPosition({2.5f, -0.2f, 0});
        tw.frames(2); // a physics step reports the touch
        tw.seconds(0.5);
        if (!c.swallowed) {
            EXPECT_NEAR(pos(*dish).x, 2.5f, 1e-4f);
            EXPECT_EQ(dish->transform().localScale(), vec3(0.8f));
            // Together with the first wait this makes 1.7 seconds, longer than a swallowed dish
            // lasts.
            tw.seconds(1.2);
            EXPECT_TRUE(dish);
            tw->destroyNow(dish.get());
            continue;
        }
        expectAtMouth(*dish);
        EXPECT_FALSE(it.isAllowToDrag); // nobody takes it out on its way in
        tw.seconds(0.5);
        ASSERT_TRUE(dish);
        const float s = dish->transform().localScale().x;
        // Shrinking from 0.8 must have begun but not finished: a dish still at full size or
        // already at nothing fails here.
        EXPECT_GT(s, 0.05f);
        EXPECT_LT(s, 0.75f);
        tw.seconds(0.55);
        EXPECT_FALSE(dish);
    }
}

TEST_F(DustbinTriggerTest, APlateCarriedIntoTheBinIsTakenOutOfTheFinger) {
    Interactable& plate = item("plate", {-4, -3});
    // Gives the plate a sound that loops while it is held, so the test can see that being taken
    // away also stops it.
    GameWorld::inactive<park::InteractableEventHandler>(
        plate.object(), [](park::InteractableEventHandler& h) { h.soundToPlay = "hum"; });
    Ref<SceneObject> dish = &plate.object();
    tw.frame();
    tw.touchDown(0, px({-4, -3}));
    tw.frame();
    // Proves the plate is really in the finger before the bin takes it; without this the null
    // check below could pass for nothing.
    ASSERT_EQ(ItemMover::selectedItem.get(), dish.get());
    tw.touchMove(0, px({2.6f, -0.4f}));
    tw.frames(3);
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
    EXPECT_TRUE(sounds->loopSource->clip.empty()); // its held loop ended with the hold
    EXPECT_TRUE(park::TouchClaim::claimed());      // the finger is still down

    tw.touchMove(0, px({-2, 2})); // the finger goes on; the plate does not follow
    tw.seconds(0.5);
    expectAtMouth(*dish);
    tw.touchUp(0);
    tw.frame();
    tw.seconds(0.2);
    EXPECT_FALSE(park::TouchClaim::claimed());
    tw.touchDown(0, px(vec2(kMouth))); // it cannot be caught on its way in
    tw.frame();
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
    tw.touchUp(0);
    tw.seconds(1.2);
    EXPECT_FALSE(dish);
    EXPECT_FALSE(tw.logs().containsError(""));
}

TEST_F(DustbinTriggerTest, ADishRemovedOnItsWayInEndsQuietly) {
    Interactable& glass = item("glass", {-4, -3});
    tw.frame();
    glass.transform().setPosition({2.5f, -0.2f, 0});
    tw.frames(2);
    // Long enough for the flight to have started, and well before the dish would be gone by
    // itself.
    tw.seconds(0.2);
    tw->destroyNow(glass.object());
    // Outlasts the whole flight and shrinking, so a step still aimed at the destroyed dish would
    // have run by now.
    tw.seconds(2);
    EXPECT_FALSE(tw.logs().containsError(""));
}

TEST_F(DustbinTriggerTest, TheContractAsksForATriggerOnABodyThatKeepsStill) {
    SceneObject& o = tw.object("Box");
    o.setActive(false);
    // The parts are added one at a time, and after each the contract must name the next one
    // missing, until nothing is left to ask for.
    o.addComponent<DustbinTrigger>();
    EXPECT_TRUE(mentions(needs(o), "Collider on it"));
    auto& box = o.addComponent<BoxCollider>();
    EXPECT_TRUE(mentions(needs(o), "trigger"));
    box.setTrigger(true);
    EXPECT_TRUE(mentions(needs(o), "RigidBody on it"));
    auto& body = o.addComponent<RigidBody>();
    EXPECT_TRUE(mentions(needs(o), "Kinematic or Static"));
    // Kinematic is tried here, while the bin of the fixture uses Static, the other type the
    // contract allows.
    body.setBodyType(RigidBody::BodyType::Kinematic);
    EXPECT_TRUE(needs(o).empty());
}
