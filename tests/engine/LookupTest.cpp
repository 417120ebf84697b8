/*
 * Covers the ways to look up objects and components, and what stays reachable after a scene reset.
 * World-wide searches skip inactive objects, while asking an object directly for its component
 * still works when it is inactive. The second test marks a tree as kept, resets the scene and
 * searches again.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "tests/engine/Recorder.h"

using namespace engine;
using enginetest::Recorder;

TEST(LookupTest, FindsActiveObjectsByNamePathTagAndType) {
    harness::TestWorld tw;
    SceneObject& floor = tw.object("Floor");
    floor.setTag("Ground");
    SceneObject& upper = tw.object("Upper", &floor.transform());
    upper.setTag("Ground");
    upper.addComponent<Recorder>();
    SceneObject& hidden = tw.object("Hidden");
    hidden.setTag("Ground");
    hidden.addComponent<Recorder>();
    hidden.setActive(false);

    EXPECT_EQ(tw->find("Upper"), &upper);
    EXPECT_EQ(tw->find("Floor/Upper"), &upper);
    EXPECT_EQ(tw->find("Hidden"), nullptr);
    EXPECT_EQ(tw->findWithTag("Ground"), &floor);
    // Three objects carry the tag, but the hidden one isn't counted.
    EXPECT_EQ(tw->findAllWithTag("Ground").size(), 2u);
    EXPECT_EQ(tw->findObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(tw->findObjectOfType<Recorder>(), upper.getComponent<Recorder>());
    EXPECT_EQ(hidden.getComponent<Recorder>()->object().name(), "Hidden");
    EXPECT_EQ(floor.getComponentInChildren<Recorder>(), upper.getComponent<Recorder>());
    // The search begins at the object itself, so Upper's own Transform wins over the one on Floor.
    EXPECT_EQ(upper.getComponentInParent<Transform>(), &upper.transform());
}

TEST(LookupTest, KeptObjectsSurviveASceneResetAndAreStillFound) {
    harness::TestWorld tw;
    SceneObject& ads = tw.object("Ads");
    SceneObject& child = tw.object("Banner", &ads.transform());
    SceneObject& shelf = tw.object("Shelf");
    Ref<SceneObject> shelfRef(shelf);
    tw->keepAcrossScenes(ads);
    // Keeping an object covers its children too, without a call for each.
    EXPECT_TRUE(child.isKept());
    tw->resetScene("Main Scene", 6);
    EXPECT_FALSE(shelfRef);
    EXPECT_EQ(tw->find("Ads/Banner"), &child);
    EXPECT_EQ(tw->scene().name(), "Main Scene");
    EXPECT_EQ(tw->scene().buildIndex(), 6);

    // A kept child moved to the root stays among the kept objects.
    child.transform().setParent(nullptr);
    EXPECT_TRUE(child.isKept());
    // Ads and the detached Banner are now two separate roots.
    EXPECT_EQ(tw->keptRoot().roots().size(), 2u);
}
