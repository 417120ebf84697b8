/*
 * Checks which object hears the pointer hooks (press, drag, click and release) and which one wins
 * when colliders overlap. Tests queue touches at pixel positions and run a frame, in which the
 * hooks are called; HookRecorder components write them to a log shared by the whole process. That
 * log outlives each test world, so it has to be cleared before a new one is used. The last test
 * asks PointerPick directly, without touches.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "PointerFakes.h"
#include "engine/input/PointerPick.h"
#include "engine/render/SortingLayers.h"

using namespace engine;
using namespace enginetest;

namespace {

using Log = std::vector<std::string>;

// Fails in the middle of a press, between recorders that must still hear it.
class Thrower final : public Behaviour {
    ENGINE_COMPONENT(Thrower, Behaviour)
    void onPress() override { throw std::runtime_error("no press today"); }
};

// Destroys its own object at once, while the press is still being handed to that object's
// components.
class SelfDestroyer final : public Behaviour {
    ENGINE_COMPONENT(SelfDestroyer, Behaviour)
    void onPress() override { world().destroyNow(object()); }
};

struct InputPointerHooksTest : ::testing::Test {
    // Must be declared before `a` and `b`, whose initializers create their objects in it.
    harness::TestWorld tw;
    SceneObject& a = tw.object("A");
    SceneObject& b = tw.object("B");

    // Puts A under the point (2, 2) and B under (5, 2), far enough apart that a touch at one
    // centre does not hit the other, and gives each a recorder.
    InputPointerHooksTest() {
        hookLog().clear();
        wirePointerFakes(tw);
        addBox(a, {2, 2});
        addBox(b, {5, 2});
        a.addComponent<HookRecorder>();
        b.addComponent<HookRecorder>();
    }
    // Hands over the log and leaves it empty, so each check sees only the hooks since the last
    // one.
    Log take() { return std::exchange(hookLog(), {}); }
};

} // namespace

TEST_F(InputPointerHooksTest, PressDragThenClickAndReleaseOnTheSameObject) {
    tw.touchDown(0, pixelAt({2, 2}));
    tw.frame();
    EXPECT_EQ(take(), (Log{"A.press"}));
    EXPECT_EQ(Input::current().pressedObject(), &a);
    // The finger has not moved in this frame, yet it counts as a drag: holding is enough.
    tw.frame();
    tw.touchMove(0, pixelAt({2.2f, 2}));
    tw.frame();
    EXPECT_EQ(take(), (Log{"A.drag", "A.drag"})) << "a drag each frame after the press";
    tw.touchUp(0);
    tw.frame();
    // The click comes before the release, and the frame of the lift gives no further drag.
    EXPECT_EQ(take(), (Log{"A.click", "A.release"}));
    EXPECT_EQ(Input::current().pressedObject(), nullptr);
    tw.frame();
    EXPECT_EQ(take(), Log{});
}

// The object under the finger at the press owns the whole gesture. It hears the release wherever
// the finger ends, but the click only if the finger is lifted, not cancelled, over it.
TEST_F(InputPointerHooksTest, ReleaseGoesToThePressedObjectAndClickOnlyWhenLiftedOverIt) {
    struct Case {
        const char* what;
        vec2 releaseAt;
        bool cancel;
        Log expected;
    };
    const Case cases[] = {
        {"lifted over another collider", {5, 2}, false, {"A.release"}},
        {"lifted over nothing", {9, 9}, false, {"A.release"}},
        {"lifted over it after dragging away and back", {2, 2}, false, {"A.click", "A.release"}},
        {"cancelled over it", {2, 2}, true, {"A.release"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tw.touchDown(0, pixelAt({2, 2}));
        tw.frame();
        tw.touchMove(0, pixelAt({5, 2})); // over B: the drag stays with A
        tw.frame();
        // Drops the press and the first drag, which are the same in every case.
        take();
        tw.touchMove(0, pixelAt(c.releaseAt));
        if (c.cancel)
            tw.touchCancel(0);
        else
            tw.touchUp(0);
        tw.frame();
        EXPECT_EQ(take(), c.expected);
        // One more frame lets the ended touch leave before the next case puts finger 0 down again.
        tw.frame();
    }
}

TEST_F(InputPointerHooksTest, APressOnNothingGivesNoHooksAndOnlyThePrimaryPointerCounts) {
    tw.touchDown(0, pixelAt({9, 9}));
    tw.frame();
    // Sliding onto A after a press on nothing must not turn into a press, nor the lift there into
    // a click.
    tw.touchMove(0, pixelAt({2, 2}));
    tw.frame();
    tw.touchUp(0);
    tw.frame();
    EXPECT_EQ(take(), Log{});

    tw.touchDown(0, pixelAt({2, 2}));
    tw.frame();
    tw.touchDown(1, pixelAt({5, 2})); // a second finger presses nothing
    tw.frame();
    tw.touchUp(1);
    tw.frame();
    // Both drags come from finger 0, which stays down through the two frames in which finger 1
    // comes and goes. B hears nothing.
    EXPECT_EQ(take(), (Log{"A.press", "A.drag", "A.drag"}));
}

// The components stand in the order recorder, Thrower, "second", "off". The exception must not
// keep the press from "second", and the disabled one is passed over.
TEST_F(InputPointerHooksTest, EveryLiveComponentOfTheObjectHearsInOrderAndFailuresAreLogged) {
    a.addComponent<Thrower>();
    auto& second = a.addComponent<HookRecorder>();
    second.tagName = "second";
    auto& off = a.addComponent<HookRecorder>();
    off.tagName = "off";
    off.setEnabled(false);
    tw.touchDown(0, pixelAt({2, 2}));
    tw.frame();
    EXPECT_EQ(take(), (Log{"A.press", "A/second.press"}));
    EXPECT_TRUE(tw.logs().containsError("onPress of Thrower on \"A\" failed: no press today"));
}

TEST_F(InputPointerHooksTest, AnObjectDestroyedWhilePressedHearsNoMore) {
    // Added after the fixture's recorder, so A.press is logged before the object goes. From that
    // frame on `a` refers to a destroyed object and must not be used.
    a.addComponent<SelfDestroyer>();
    tw.touchDown(0, pixelAt({2, 2}));
    tw.frame();
    EXPECT_EQ(take(), (Log{"A.press"}));
    tw.frame();
    tw.touchUp(0);
    tw.frame();
    EXPECT_EQ(take(), Log{});
    EXPECT_FALSE(tw.logs().containsError(""));
}

TEST_F(InputPointerHooksTest, NothingIsPickedUntilBothConversionsAreWired) {
    Input& in = Input::current();
    // The fixture has wired everything, so taking the targets away is enough to make both the
    // hooks and a direct pick find nothing.
    in.setPointerTargets(nullptr);
    tw.touchDown(0, pixelAt({2, 2}));
    tw.frame();
    EXPECT_EQ(take(), Log{});
    EXPECT_EQ(in.pick(pixelAt({2, 2})), nullptr);
}

// Two overlapping colliders under a press: which one hears it.
TEST(InputPickTest, NearerThenDrawnInFrontThenLaterInHierarchy) {
    struct Renderer {
        const char* layer;
        int order;
    };
    struct Side {
        float z = 0.0f;
        // May be empty, which ranks the object as if it drew on Default with order 0.
        std::vector<Renderer> renderers;
    };
    struct Case {
        const char* what;
        Side first; // earlier in hierarchy
        Side second;
        bool secondIsChildOfFirst;
        const char* winner;
    };
    // Each case differs in the step that decides: smaller z first, then layer, then order, then
    // place in the hierarchy. Middle with order -5 beats Default with order 10, because order
    // counts only within a layer. An object ranks by its frontmost renderer, so Default 0 together
    // with Front 0 beats Middle 50.
    const Case cases[] = {
        {"the nearer z wins though drawn behind",
         {-1, {{"Default", 0}}},
         {0, {{"Front", 9}}},
         false,
         "First"},
        {"same z: the higher sorting order",
         {0, {{"Default", 3}}},
         {0, {{"Default", 1}}},
         false,
         "First"},
        {"same z: the later layer before any order",
         {0, {{"Middle", -5}}},
         {0, {{"Default", 10}}},
         false,
         "First"},
        {"the frontmost of an object's renderers counts",
         {0, {{"Default", 0}, {"Front", 0}}},
         {0, {{"Middle", 50}}},
         false,
         "First"},
        {"no renderer draws as Default, order 0", {0, {}}, {0, {{"Default", -1}}}, false, "First"},
        {"a tie: the later in hierarchy",
         {0, {{"Default", 2}}},
         {0, {{"Default", 2}}},
         false,
         "Second"},
        {"a tie: a child comes after its parent", {0, {}}, {0, {}}, true, "Second"},
        {"the child's world z counts", {0, {}}, {1, {}}, true, "First"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::TestWorld tw;
        // Listed from back to front, so Front draws over Middle and Middle over Default.
        SortingLayers::set({"Default", "Middle", "Front"});
        hookLog().clear();
        wirePointerFakes(tw);
        SceneObject& first = tw.object("First");
        SceneObject& second =
            tw.object("Second", c.secondIsChildOfFirst ? &first.transform() : nullptr);
        for (auto [o, side] : {std::pair{&first, &c.first}, std::pair{&second, &c.second}}) {
            o->transform().setPosition({0, 0, side->z});
            // Both boxes lie at the same point, so the press below hits both and only the ranking
            // can choose.
            addBox(*o, {3, 3});
            o->addComponent<HookRecorder>();
            for (const Renderer& r : side->renderers) {
                auto& fr = o->addComponent<FakeRenderer>();
                fr.layer = r.layer;
                fr.order = r.order;
            }
        }
        tw.touchDown(0, pixelAt({3, 3}));
        tw.frame();
        // Comparing the whole log also proves that the loser heard nothing.
        EXPECT_EQ(hookLog(), Log{std::string(c.winner) + ".press"});
    }
}

TEST(InputPickTest, KeptObjectsComeAfterTheSceneAndDeadOrInactiveOnesArePassedOver) {
    harness::TestWorld tw;
    SceneObject& kept = tw.object("Kept");
    SceneObject& scene = tw.object("Scene");
    SceneObject& hidden = tw.object("Hidden");
    // Kept is created before Scene, so only being kept can place it behind Scene in the order and
    // let it win the tie.
    tw->keepAcrossScenes(kept);
    auto& ck = kept.addComponent<HookRecorder>();
    auto& cs = scene.addComponent<HookRecorder>();
    auto& ch = hidden.addComponent<HookRecorder>();
    hidden.setActive(false);
    EXPECT_EQ(PointerPick::topmost({&cs, &ck}), &ck);
    // The same two the other way round: the order of the list passed in has no effect.
    EXPECT_EQ(PointerPick::topmost({&ck, &cs}), &ck);
    // Hidden comes later in the hierarchy than Scene and would win the tie if it were active.
    EXPECT_EQ(PointerPick::topmost({nullptr, &cs, &ch}), &cs);
    EXPECT_EQ(PointerPick::topmost({}), nullptr);
}
