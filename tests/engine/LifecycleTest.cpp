/*
 * Checks the order in which behaviours are created, enabled, started, updated, disabled and
 * destroyed. Recorder components write entries such as "A.create" to a journal shared by the
 * tests, and the tests compare the whole journal with an expected sequence. Setup is often
 * followed by a frame and a journal clear, so that just the step under test is recorded. Small
 * local behaviours cover what the journal can't show, such as what a hook sees while it runs.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "tests/engine/Recorder.h"

using namespace engine;
using enginetest::journal;
using enginetest::Recorder;
using Strings = std::vector<std::string>;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    // The journal outlives a single test, so entries from the test before would otherwise lead the
    // expected sequence.
    void SetUp() override { journal().clear(); }
    harness::TestWorld tw;
};

// Builds a parent with a child, the way a scene file is loaded.
SceneObject& buildSet(World& w) {
    // Lives until the function returns, so the batch ends after both objects have their
    // components.
    World::ActivationBatch batch(w);
    SceneObject& a = w.createObject("A");
    a.addComponent<Recorder>();
    SceneObject& b = w.createObject("B", &a.transform());
    b.addComponent<Recorder>();
    return a;
}

} // namespace

TEST_F(LifecycleTest, LoadedSetCreatesAndEnablesEverythingBeforeAnyStart) {
    buildSet(tw.world());
    EXPECT_EQ(journal(), (Strings{"A.create", "A.enable", "B.create", "B.enable"}));
    tw.frame();
    EXPECT_EQ(journal(), (Strings{"A.create", "A.enable", "B.create", "B.enable", "A.start",
                                  "B.start", "A.update", "B.update"}));
}

TEST_F(LifecycleTest, InstantiateRunsCreateAndEnableAtOnceAndStartBeforeItsFirstFrame) {
    SceneObject& a = buildSet(tw.world());
    tw.frame();
    journal().clear();
    SceneObject& copy = tw->instantiate(a);
    EXPECT_EQ(copy.name(), "A(Clone)");
    EXPECT_EQ(journal(), (Strings{"A(Clone).create", "A(Clone).enable", "B.create", "B.enable"}));
    journal().clear();
    tw.frame();
    // Both starts of the clone come before any update, and the older objects update ahead of the
    // clone. The child keeps the name B, so the two B.update entries belong to different objects.
    EXPECT_EQ(journal(), (Strings{"A(Clone).start", "B.start", "A.update", "B.update",
                                  "A(Clone).update", "B.update"}));
}

TEST_F(LifecycleTest, CreateWaitsForFirstActivationAndDisabledBehavioursStillCreate) {
    SceneObject& a = tw.object("A");
    a.setActive(false);
    auto& r = a.addComponent<Recorder>();
    // Disabled while the object is still inactive. Activation then runs create alone, and enable
    // waits for the call further down.
    r.setEnabled(false);
    EXPECT_TRUE(journal().empty());
    a.setActive(true);
    EXPECT_EQ(journal(), (Strings{"A.create"}));
    r.setEnabled(true);
    tw.frame();
    EXPECT_EQ(journal(), (Strings{"A.create", "A.enable", "A.start", "A.update"}));
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndReactivationDoesNotStartAgain) {
    SceneObject& a = buildSet(tw.world());
    tw.frame();
    journal().clear();
    a.setActive(false);
    EXPECT_EQ(journal(), (Strings{"A.disable", "B.disable"}));
    tw.frame();
    // Still the two disable entries from before the frame.
    EXPECT_EQ(journal().size(), 2u) << "inactive objects get no update";
    a.setActive(true);
    tw.frame();
    // Create and start are absent after reactivation, because both run once in the life of a
    // behaviour.
    EXPECT_EQ(journal(),
              (Strings{"A.disable", "B.disable", "A.enable", "B.enable", "A.update", "B.update"}));
}

TEST_F(LifecycleTest, ChildrenAreActiveWhenTheParentIsCreated) {
    struct Probe final : Behaviour {
        ENGINE_COMPONENT(Probe, Behaviour)
        bool sawChild = false;
        // The pointer turns into true when a Recorder is found below this object at the moment of
        // creation.
        void onCreate() override { sawChild = object().getComponentInChildren<Recorder>(); }
    };
    SceneObject& a = tw.object("A");
    // Keeps the probe from being created until B and its Recorder are in place.
    a.setActive(false);
    auto& probe = a.addComponent<Probe>();
    tw.object("B", &a.transform()).addComponent<Recorder>();
    a.setActive(true);
    EXPECT_TRUE(probe.sawChild);
}

TEST_F(LifecycleTest, DestroyRunsAtTheEndOfTheFrameAndDestroyNowAtOnce) {
    SceneObject& a = buildSet(tw.world());
    SceneObject& c = tw.object("C");
    c.addComponent<Recorder>();
    tw.frame();
    journal().clear();
    // Taken before the destruction, since handles can be asked afterwards whether their objects
    // are gone and plain references can't.
    Ref<SceneObject> ra(a), rb(a.transform().child(0)->object()), rc(c);
    tw->destroy(a);
    EXPECT_TRUE(ra) << "destroy waits for the end of the frame";
    tw.frame();
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb) << "children go with their parent";
    // The doomed objects still get their update in this frame. Then the whole subtree is disabled
    // before the first destroy hook runs.
    EXPECT_EQ(journal(), (Strings{"A.update", "B.update", "C.update", "A.disable", "B.disable",
                                  "A.destroy", "B.destroy"}));
    tw->destroyNow(c);
    EXPECT_FALSE(rc);
    EXPECT_EQ(tw->find("C"), nullptr);
}

TEST_F(LifecycleTest, ComponentsEnabledDuringAPassRunFromTheNextFrame) {
    struct Spawner final : Behaviour {
        ENGINE_COMPONENT(Spawner, Behaviour)
        void onUpdate() override {
            // Runs in the middle of the update pass. The new Recorder is created and enabled at
            // once, but its start and first update belong to the next frame.
            if (!done) world().createObject("Late").addComponent<Recorder>();
            done = true;
        }
        bool done = false;
    };
    tw.object("S").addComponent<Spawner>();
    tw.frame();
    EXPECT_EQ(journal(), (Strings{"Late.create", "Late.enable"}));
    tw.frame();
    EXPECT_EQ(journal(), (Strings{"Late.create", "Late.enable", "Late.start", "Late.update"}));
}

TEST_F(LifecycleTest, OnlyOverriddenHooksAreCalledEachFrame) {
    struct Quiet final : Behaviour {
        ENGINE_COMPONENT(Quiet, Behaviour)
    };
    // The mask covers hooks called every frame. Recorder also records create, enable and start,
    // yet its mask holds the update bit alone.
    static_assert(Component::hookMask<Quiet>() == 0);
    static_assert(Component::hookMask<Recorder>() == kHookUpdate);
}
