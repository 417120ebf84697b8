/*
 * Checks how a camera maps between screen pixels and world units, which camera counts as the main
 * one, and what view a frame hands to the draw list. Each test sets up cameras through the
 * fixture's helper and compares results within a small tolerance, as the mappings go through float
 * arithmetic.
 */
#include <gtest/gtest.h>

#include "ExpectNear.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using enginetest::expectNear;

namespace {

struct CameraTest : ::testing::Test {
    harness::TestWorld tw;

    Camera& camera(const std::string& name, vec3 position = {0, 0, -10}) {
        SceneObject& o = tw.object(name);
        o.transform().setPosition(position);
        return o.addComponent<Camera>();
    }
};

} // namespace

TEST_F(CameraTest, AFixedAspectIsStretchedOverAnyScreenAndRoundTrips) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{1920, 1080}, Case{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::setSize(c.width, c.height);
        Camera& cam = camera("Main Camera", {2, 1, -10});
        // Half the view's height: 5 gives 10 units, and the aspect of 1.5 makes the width 15. At
        // 1920 × 1080 that is 128 pixels a unit across but 108 up, which is the stretching.
        cam.orthographicSize = 5;
        cam.setAspect(1.5f);
        EXPECT_EQ(cam.screenSize(), vec2(c.width, c.height));
        // The view is 15 × 10 around (2, 1) whatever the screen's shape.
        const Camera::ViewRect v = cam.viewRect();
        expectNear(v.min, {-5.5f, -4}, 1e-3f);
        expectNear(v.max, {9.5f, 6}, 1e-3f);
        const vec2 screen(c.width, c.height);
        // Pixel (0, 0) is the view's lower corner in both axes, so screen y grows upwards like
        // world y.
        expectNear(vec2(cam.screenToWorld({0, 0})), {-5.5f, -4}, 1e-3f);
        expectNear(vec2(cam.screenToWorld(screen)), {9.5f, 6}, 1e-3f);
        expectNear(vec2(cam.screenToWorld(screen * 0.5f)), {2, 1}, 1e-3f);
        EXPECT_EQ(cam.screenToWorld({3, 7}).z, 0.0f);
        // (17, 911) lies beyond the 768 rows of the second screen; the mapping has to hold there
        // too.
        for (vec2 px : {vec2(0, 0), vec2(17, 911), screen * 0.25f, screen - vec2(1)}) {
            expectNear(cam.worldToScreen(cam.screenToWorld(px)), px, 1e-3f);
        }
        // A world point's z does not change where it shows.
        expectNear(cam.worldToScreen({9.5f, 6, 30}), screen, 1e-3f);
        // Removed before the next pass adds another camera of the same name.
        tw->destroyNow(cam.object());
    }
}

TEST_F(CameraTest, WithoutAFixedAspectTheViewTakesTheScreens) {
    Screen::setSize(1024, 768);
    Camera& cam = camera("Cam");
    cam.orthographicSize = 3;
    EXPECT_FALSE(cam.hasFixedAspect());
    // 1024 / 768 is 4/3, so a height of 6 comes with a width of 8.
    EXPECT_FLOAT_EQ(cam.aspect(), 4.0f / 3.0f);
    expectNear(cam.viewRect().size(), {8, 6}, 1e-3f);
    cam.setAspect(1.5f);
    cam.setAspect(0); // back to the screen
    // Resized after the fixed aspect was dropped, so a stored 4/3 would fail: the aspect has to be
    // read from the screen anew.
    Screen::setSize(1920, 1080);
    EXPECT_FLOAT_EQ(cam.aspect(), 16.0f / 9.0f);
}

TEST_F(CameraTest, MainIsTheNamedOrTaggedCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = camera("Side");
    Camera& second = camera("Other");
    EXPECT_EQ(Camera::main(), &first);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    // Enabling again puts it at the back of the order, although it was created first.
    first.setEnabled(true); // now enabled after the other
    EXPECT_EQ(Camera::main(), &second);

    Camera& tagged = camera("Tagged");
    tagged.object().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    Camera& named = camera("Main Camera");
    // An inactive camera is passed over even with the right name.
    named.object().setActive(false);
    EXPECT_EQ(Camera::main(), &tagged);
    named.object().setActive(true);
    // Leaves the named camera to win over the two plain ones, which were enabled earlier.
    tw->destroyNow(tagged.object());
    EXPECT_EQ(Camera::main(), &named);
}

TEST_F(CameraTest, TheDrawListKeepsTheMainCamerasViewForThePainter) {
    Camera& cam = camera("Main Camera", {1, 0, -10});
    cam.background = {0.2f, 0.4f, 0.6f, 1};
    // The view is taken over during a frame, so it is read after one has run.
    tw.frame();
    const DrawList::View& view = tw->module<DrawList>().view();
    ASSERT_TRUE(view.hasCamera);
    EXPECT_EQ(view.background, cam.background);
    EXPECT_EQ(view.screenSize, vec2(1920, 1080));
    // Both mappings must agree at the view's centre and away from it; one point alone could hide a
    // wrong scale.
    for (vec2 p : {vec2(1, 0), vec2(-3, 2.5f)})
        expectNear(view.toScreen(p), cam.worldToScreen(vec3(p, 0)), 1e-3f);
}
