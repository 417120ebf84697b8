/*
 * Real touches are sent through the world to three kinds of tappable object: one that steps
 * through sprites or animation clips, one that switches objects or particle effects, and one that
 * hands out items. A press takes effect in the frame after the touch goes down, and a released or
 * handed-out item needs further time to land, so the tests run frames between action and check.
 * Several tests share static state, namely the camera's stop flag and the mover's selected item,
 * which a lift has to clear again.
 */
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "game/interaction/ObjectGenerator.h"
#include "game/interaction/StateChangerObject.h"
#include "game/interaction/SwitcherObject.h"
#include "tests/game/GameFixture.h"

using namespace parktest;
using park::CameraController;
using park::Interactable;
using park::ItemMover;
using park::ObjectGenerator;
using park::StateChangerObject;
using park::SwitcherObject;

namespace {

struct TapObjectsTest : GameTest {
    // The floor spans y from -4 to -2, so the generators' spot at (0, -3) lies on it and an item
    // put there stays there.
    SceneObject& floor = ground("Floor", {0, -3}, {40, 2});

    // A 1 × 1 tap target at `where`.
    SceneObject& target(const std::string& name, vec2 where) {
        SceneObject& o = at(name, where);
        o.addComponent<SpriteRenderer>().setSpriteByName("Box");
        o.addComponent<BoxCollider>();
        return o;
    }
    // Press and lift are kept apart, unlike tap, so that a test can look at the state while the
    // finger is still down.
    void press(vec2 at) {
        tw.touchDown(0, px(at));
        tw.frame();
    }
    void lift() {
        tw.touchUp(0);
        tw.frame();
    }
};

} // namespace

TEST_F(TapObjectsTest, AStateChangerCyclesThroughItsSprites) {
    for (const char* s : {"Red", "Green", "Blue"})
        sprite(s, 100, 100);
    SceneObject& lamp = target("Lamp", {2, 1});
    auto& changer = lamp.addComponent<StateChangerObject>();
    changer.isSpriteBased = true;
    changer.arrayOfSpritesToChangeWith = {"Red", "Green", "Blue"};
    changer.tappingSound = "tap";

    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        press({2, 1});
        EXPECT_TRUE(CameraController::stop);
        lift();
        EXPECT_FALSE(CameraController::stop);
        shown.push_back(lamp.getComponent<SpriteRenderer>()->spriteName());
    }
    // The first tap shows entry 0 rather than skipping it, and the fourth wraps round to Red,
    // which leaves touchCount at 1 instead of 4.
    EXPECT_EQ(shown, (std::vector<std::string>{"Red", "Green", "Blue", "Red"}));
    EXPECT_EQ(changer.touchCount, 1);
    EXPECT_EQ(audio().countPlays("tap"), 4);
}

TEST_F(TapObjectsTest, AStateChangerReplayedBeforeItsFirstFrameShowsTheSavedEntry) {
    SceneObject& flag = target("Flag", {2, 1});
    animator(flag, {"Idle", "Wiggle", "Spin"});
    auto& changer = flag.addComponent<StateChangerObject>();
    // The second press lands on entry 1, "Wiggle". Entry 0, "Glow", is not among the animator's
    // clips, and passing over it must not upset the count.
    changer.arrayOfAnimatioinClips = {"Glow", "Wiggle", "Spin"};
    // As a restore replays a saved touchCount of 2.
    changer.onPress();
    // No frame has run since the component was added, so the presses must work without any setup
    // that waits for the first frame.
    changer.onPress();
    EXPECT_EQ(flag.getComponent<Animator>()->currentState(), "Wiggle");
    EXPECT_EQ(changer.touchCount, 2);
}

TEST_F(TapObjectsTest, ASwitcherTurnsItsObjectsOnAndOff) {
    SceneObject& button = target("Switch", {2, 1});
    SceneObject& light = at("Light", {0, 3});
    light.setActive(false);
    auto& sw = button.addComponent<SwitcherObject>();
    sw.arrayOfToTurnOn = {&light};
    sw.tappingSound = "click";
    tw.frame();
    auto* source = button.getComponent<AudioSource>();
    // The test gave the button no AudioSource and no trigger flag; the switcher supplies both by
    // the end of its first frame.
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);
    EXPECT_TRUE(button.getComponent<BoxCollider>()->isTrigger());

    tap({2, 1});
    EXPECT_TRUE(light.activeSelf());
    // The flag reads opposite to what one might expect: false while the objects are on, true once
    // they are off and the next tap will turn them on.
    EXPECT_FALSE(sw.touchCount);
    tap({2, 1});
    EXPECT_FALSE(light.activeSelf());
    EXPECT_TRUE(sw.touchCount);
    // Filtering by the button's path proves that both clicks came from its own source and not from
    // the shared sound manager.
    EXPECT_EQ(played("Switch"), (std::vector<std::string>{"click", "click"}));
}

TEST_F(TapObjectsTest, ASwitcherRunsItsEffectUntilTheNextTapOrOncePerTap) {
    SceneObject& fountain = at("Fountain", {0, 3});
    auto& water = inactive<ParticleSystem>(fountain, [](ParticleSystem& p) {
        p.playOnAwake = false;
        p.duration = 1.0f;
    });
    struct Case {
        bool loop;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SceneObject& button = target(c.loop ? "Loop" : "Once", {2, 1});
        auto& sw = button.addComponent<SwitcherObject>();
        sw.isParticleSystemBased = true;
        sw.isParticleLoopBased = c.loop;
        sw.arrayOfParticleSystems = {&water};
        sw.tappingSound = "hum";
        tw.frame();
        auto* source = button.getComponent<AudioSource>();

        tap({2, 1});
        EXPECT_TRUE(water.isPlaying());
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(source->clip, "hum");
        if (c.loop) {
            EXPECT_FALSE(sw.touchCount);
            // Two seconds is twice the effect's duration, so a sound still playing here is not
            // bound to a one-shot timer.
            tw.seconds(2);
            EXPECT_TRUE(source->isPlaying());
            tap({2, 1});
            EXPECT_FALSE(water.isPlaying());
            EXPECT_FALSE(source->isPlaying());
            EXPECT_TRUE(source->clip.empty());
            EXPECT_TRUE(sw.touchCount);
        } else {
            EXPECT_TRUE(sw.touchCount); // never on: each tap plays it once
            tw.seconds(0.5);
            tap({2, 1}); // starts the sound over; the first timer does not cut it
            // This is about 1.1 s after the first tap but only 0.6 s after the second. A timer
            // left over from the first tap would have silenced the sound at 1 s; the next wait
            // passes the second tap's own 1 s.
            tw.seconds(0.6);
            EXPECT_TRUE(source->isPlaying());
            tw.seconds(0.4);
            EXPECT_FALSE(source->isPlaying());
            EXPECT_TRUE(source->clip.empty());
        }
        // Both cases put their button at the same point and share one particle system, so the old
        // button must go and the effect must stop before the next case begins.
        tw->destroyNow(button);
        water.stop();
    }
}

TEST_F(TapObjectsTest, AnEndlessGeneratorHandsOutItsItemsInTurn) {
    SceneObject& box = target("ToyBox", {5, 1});
    SceneObject& spot = at("Spot", {0, -3});
    SceneObject& shelf = at("Shelf", {-5, 2});
    std::vector<Interactable*> toys;
    for (int i = 0; i < 3; ++i)
        toys.push_back(&item("Toy" + std::to_string(i), {5, 1}, 0, &box.transform()));
    auto& gen = inactive<ObjectGenerator>(box, [&](ObjectGenerator& g) {
        for (auto* t : toys)
            g.arrayOfObjectsHolding.emplace_back(&t->object());
        g.isObjectToHideAutoAtStart = true;
        g.instantiationPoint = &spot.transform();
        g.tappingSound = "click";
    });
    tw.frame();
    for (auto* t : toys) {
        EXPECT_FALSE(t->object().activeSelf());
        EXPECT_FALSE(t->isAllowToDrag);
    }

    std::vector<std::string> handed;
    for (int i = 0; i < 4; ++i) {
        // Toy0 now has another parent, so its second turn also checks that the generator takes an
        // item back from wherever it was put and returns it to the root.
        if (i == 3) toys[0]->transform().setParent(&shelf.transform()); // put away meanwhile
        tap({5, 1});
        settle();
        // An item counts as handed out only if it is active, has no parent and sits exactly on the
        // spot.
        for (auto* t : toys)
            if (t->object().activeSelf() && t->transform().parent() == nullptr &&
                pos(t->object()) == vec3(0, -3, 0))
                handed.push_back(t->object().name());
        // Clearing the spot keeps an earlier toy from being counted again in the next round.
        for (auto* t : toys)
            t->transform().setPosition({-8, -3, 0}); // moved off the spot
    }
    EXPECT_EQ(handed, (std::vector<std::string>{"Toy0", "Toy1", "Toy2", "Toy0"}));
    // Four hand-outs from three items wrap the index: after Toy2 it starts over, and Toy0's second
    // turn leaves it at 1.
    EXPECT_EQ(gen.currentIndexToActive, 1);
    EXPECT_TRUE(toys[0]->isAllowToDrag);
    EXPECT_EQ(audio().countPlays("click"), 4);
}

TEST_F(TapObjectsTest, AUsedUpGeneratorHandsOutItsSpareChildrenUntilOneIsLeft) {
    SceneObject& box = target("Basket", {5, 1});
    // Body is the first child, ahead of both spares, yet it is the one that stays: SpareA leaves
    // first, then SpareB.
    at("Body", {5, 1}, &box.transform());
    Interactable& spareA = item("SpareA", {5, 1}, 0, &box.transform());
    Interactable& spareB = item("SpareB", {5, 1}, 0, &box.transform());
    spareA.object().setActive(false); // kept hidden inside
    spareB.object().setActive(false);
    Interactable& held = item("Held", {-8, -3});
    SceneObject& spot = at("Spot", {0, -3});
    auto& gen = inactive<ObjectGenerator>(box, [&](ObjectGenerator& g) {
        g.arrayOfObjectsHolding = {&held.object()};
        g.instantiationPoint = &spot.transform();
        g.isGenerateInfinite = false;
    });
    tw.frame();

    tap({5, 1});
    settle();
    // The list holds one item, so index 1 means it is used up and later taps turn to the box's
    // children.
    EXPECT_EQ(gen.currentIndexToActive, 1);
    EXPECT_EQ(pos(held.object()), vec3(0, -3, 0));

    tap({5, 1});
    settle();
    EXPECT_TRUE(spareA.object().activeSelf());
    EXPECT_EQ(spareA.transform().parent(), nullptr);
    EXPECT_EQ(pos(spareA.object()), vec3(0, -3, 0));
    EXPECT_TRUE(spareA.isAllowToDrag);
    tap({5, 1});
    settle();
    EXPECT_EQ(spareB.transform().parent(), nullptr);
    EXPECT_TRUE(spareB.object().activeSelf());
    tap({5, 1}); // only the body is left
    settle();
    EXPECT_EQ(box.transform().childCount(), 1);
    // Handing out spares does not move the index, and neither does the last tap, which finds
    // nothing to give.
    EXPECT_EQ(gen.currentIndexToActive, 1);
}

TEST_F(TapObjectsTest, AGeneratorHandsOutNothingWhileAnItemIsStillHeld) {
    SceneObject& box = target("ToyBox", {5, 1});
    Interactable& toy = item("Toy", {5, 1}, 0, &box.transform());
    Interactable& ball = item("Ball", {-2, -3});
    SceneObject& spot = at("Spot", {0, -3});
    auto& gen = inactive<ObjectGenerator>(box, [&](ObjectGenerator& g) {
        g.arrayOfObjectsHolding = {&toy.object()};
        g.isObjectToHideAutoAtStart = true;
        g.instantiationPoint = &spot.transform();
    });
    tw.frame();

    press({-2, -3});
    ASSERT_EQ(ItemMover::selectedItem.get(), &ball.object());
    lift();
    // The ball has been lifted but its release delay is still running, so the mover is not yet
    // free for a new item.
    press({5, 1}); // within the ball's release
    EXPECT_TRUE(CameraController::stop);
    // A refused press uses up no turn: the index stays at 0, and the later tap hands out the same
    // toy.
    EXPECT_EQ(gen.currentIndexToActive, 0);
    EXPECT_FALSE(toy.object().activeSelf());
    lift();
    settle();
    tap({5, 1});
    EXPECT_EQ(gen.currentIndexToActive, 1);
}

TEST_F(TapObjectsTest, AGeneratorCanPutTheNewItemStraightIntoTheFinger) {
    SceneObject& box = target("ToyBox", {5, 1});
    Interactable& toy = item("Toy", {5, 1}, 0, &box.transform());
    SceneObject& spot = at("Spot", {0, -3});
    inactive<ObjectGenerator>(box, [&](ObjectGenerator& g) {
        g.arrayOfObjectsHolding = {&toy.object()};
        g.isObjectToHideAutoAtStart = true;
        g.isObjectPickWhenClick = true;
        g.instantiationPoint = &spot.transform();
    });
    tw.frame();

    // The press is off the box's centre by (0.2, 0.1). After the move the toy sits exactly under
    // the finger, so that offset is not carried along.
    press({5.2f, 1.1f});
    EXPECT_EQ(ItemMover::selectedItem.get(), &toy.object());
    EXPECT_EQ(layer(toy.object()), "Drag_Layer");
    tw.touchMove(0, px({2, -2.5f}));
    tw.frame();
    EXPECT_NEAR(pos(toy.object()).x, 2.0f, 1e-4f);
    EXPECT_NEAR(pos(toy.object()).y, -2.5f, 1e-4f);
    lift();
    settle();
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
    EXPECT_EQ(layer(toy.object()), "Default"); // landed on the floor
    // The toy lands where it was let go, at x = 2, and not at the spot's x = 0.
    EXPECT_NEAR(pos(toy.object()).x, 2.0f, 1e-4f);
}
