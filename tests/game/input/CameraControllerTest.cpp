#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/input/TouchClaim.h"
#include "game/interaction/StateChangerObject.h"
#include "tests/game/GameFixture.h"

namespace {

using namespace parktest;
using park::CameraController;

// The fixture's scene with a camera pan on the camera: background 38.4 wide at x 0.
struct CameraControllerTest : GameTest {
    CameraController* pan = nullptr;

    CameraControllerTest() { pan = &camera->object().addComponent<CameraController>(); }

    float cameraX() const { return camera->transform().position().x; }

    // One finger from `from` to `to` (screen pixels) in `steps` moves, one frame each.
    void swipe(vec2 from, vec2 to, int steps = 10) {
        tw.touchDown(0, from);
        tw.frame();
        for (int i = 1; i <= steps; ++i) {
            tw.touchMove(0, from + (to - from) * (static_cast<float>(i) / steps));
            tw.frames(2); // a fixed step falls in every frame or two
        }
        tw.touchUp(0);
        tw.frames(2);
    }
};

// A touch that begins at each point of the beat of fixed steps: frames of 1/60 s against steps
// of 0.02 s repeat every six frames, one of them without a step. A UI button sits in the middle
// of the screen and a cup up to the right.
struct CameraPanBeatTest : CameraControllerTest, ::testing::WithParamInterface<int> {
    static constexpr vec2 kButton{960, 540};
    static constexpr vec2 kCup{4, 2};

    CameraPanBeatTest() {
        SceneObject& canvas = tw.object("Canvas");
        canvas.addComponent<ui::Canvas>();
        SceneObject& button = tw.object("Button", &canvas.transform());
        button.addComponent<ui::UiRect>().size = {200, 100};
        button.addComponent<ui::Image>();
        button.addComponent<ui::Button>();
        item("Cup", kCup, 5);
        tw.frames(1 + GetParam());
    }
};

} // namespace

TEST(CameraLimitsTest, AFortyUnitBackgroundOnASixteenByNineScreen) {
    Registered registered;
    harness::TestWorld tw;
    Screen::setSize(1600, 900);
    GameTest::sprite("Forty", 4000, 1080);
    SceneObject& bg = tw.object("Background");
    bg.addComponent<SpriteRenderer>().setSpriteByName("Forty");
    SceneObject& main = tw.object("Main");
    GameTest::inactive<park::MainScript>(
        main, [&](park::MainScript& m) { m.bgTransform = &bg.transform(); });
    SceneObject& cam = tw.object("Main Camera");
    cam.transform().setPosition({20, 0, -10});
    cam.addComponent<Camera>().orthographicSize = 5.0f;
    auto& pan = cam.addComponent<CameraController>();
    tw.frame();
    EXPECT_NEAR(pan.minimumX(), -11.1111f, 1e-3f);
    EXPECT_NEAR(pan.maximumX(), 11.1111f, 1e-3f);
    EXPECT_NEAR(cam.transform().position().x, 11.1111f, 1e-3f)
        << "a camera past the right is moved in";
}

TEST_F(CameraControllerTest, TheViewFollowsTheFingerWithinTheLimits) {
    tw.frame();
    swipe({1200, 500}, {800, 500}); // 4 units to the left: the view shows more of the right
    EXPECT_NEAR(cameraX(), 4.0f, 0.05f);
    EXPECT_NEAR(camera->transform().position().z, -10.0f, 1e-6f);
    swipe({200, 500}, {1900, 500}); // far to the right: pinned at the left limit
    EXPECT_NEAR(cameraX(), pan->minimumX(), 1e-4f);
    EXPECT_NEAR(pan->minimumX(), -19.2f + 9.6f, 1e-3f);
}

TEST_F(CameraControllerTest, APanPinnedAtALimitComesBackOnlyOnceTheTravelIsInside) {
    tw.frame();
    struct Step {
        float fingerX; // screen pixels; the finger began at 200
        float cameraX;
    };
    // 100 pixels a unit: the camera is 0 minus the travel, within -9.6 and 9.6.
    const Step steps[] = {{1200, -9.6f}, {1800, -9.6f}, {1300, -9.6f}, {1100, -9.0f},
                          {500, -3.0f},  {250, -0.5f},  {-900, 9.6f},  {-500, 7.0f}};
    tw.touchDown(0, {200, 500});
    tw.frame();
    for (const Step& s : steps) {
        // Moved in two frames running, so that a fixed step sees it; the first one pixel short.
        tw.touchMove(0, {s.fingerX + 1.0f, 500});
        tw.frame();
        tw.touchMove(0, {s.fingerX, 500});
        tw.frame();
        EXPECT_NEAR(cameraX(), s.cameraX, 0.011f) << s.fingerX;
    }
    tw.touchUp(0);
    tw.frames(2);
}

TEST_F(CameraControllerTest, ASmallMoveIsADeadZone) {
    tw.frame();
    swipe({960, 500}, {965, 500}); // 0.05 units
    EXPECT_FLOAT_EQ(cameraX(), 0.0f);
}

TEST_F(CameraControllerTest, NoPanWhileAnotherComponentHandlesTheTouch) {
    tw.frame();
    item("Cup", {1, 0}, 5);
    tw.frame();
    swipe(px({1, 0}), px({-3, 0})); // picks up the cup and drags it
    EXPECT_FLOAT_EQ(cameraX(), 0.0f);
    settle();
    park::TouchClaim::claim();
    swipe({1200, 500}, {800, 500});
    EXPECT_FLOAT_EQ(cameraX(), 0.0f);
}

TEST_F(CameraControllerTest, TwoFingersNeverPan) {
    tw.frame();
    tw.touchDown(0, {1200, 500});
    tw.touchDown(1, {300, 300});
    tw.frame();
    for (int i = 1; i <= 10; ++i) {
        tw.touchMove(0, {1200.0f - 40.0f * i, 500});
        tw.frames(2);
    }
    EXPECT_FLOAT_EQ(cameraX(), 0.0f);
}

TEST_F(CameraControllerTest, ThePanRunsInTheFixedStepAndMissesNoBeginning) {
    tw.setFrameTime(0.01f); // a fixed step every second frame
    tw.frames(2);           // the next frame has no fixed step
    tw.touchDown(0, {1200, 500});
    tw.frame(); // began, but no fixed step: the pan still begins at the next one
    tw.touchMove(0, {1000, 500});
    tw.frame(); // a fixed step: the pan begins here
    tw.touchMove(0, {800, 500});
    tw.frame(); // moved, no fixed step: the view waits
    const float before = cameraX();
    tw.touchMove(0, {790, 500});
    tw.frame(); // moved with a fixed step, from the second moved step on
    EXPECT_FLOAT_EQ(before, 0.0f);
    EXPECT_NEAR(cameraX(), 2.1f, 0.05f);
}

TEST_P(CameraPanBeatTest, ASwipeBegunOnTheUiNeverPansWhateverCameBefore) {
    struct Before {
        const char* name;
        std::function<void(CameraPanBeatTest&)> play;
        bool pans;
    };
    const Before cases[] = {
        {"a dragged item",
         [](CameraPanBeatTest& t) {
             t.swipe(t.px(kCup), t.px({0, 2}));
         },
         false},
        {"a tapped item", [](CameraPanBeatTest& t) { t.tap(kCup); }, false},
        {"a pan",
         [](CameraPanBeatTest& t) {
             t.swipe({1200, 300}, {800, 300});
         },
         true},
    };
    for (const Before& c : cases) {
        SCOPED_TRACE(c.name);
        const float start = cameraX();
        c.play(*this);
        settle();
        // Four units, less a last move that fell in a frame without a fixed step.
        if (c.pans)
            EXPECT_NEAR(cameraX() - start, 3.8f, 0.25f);
        else
            EXPECT_FLOAT_EQ(cameraX(), start);
        const float before = cameraX();
        swipe(kButton, kButton + vec2(500, 0));
        EXPECT_FLOAT_EQ(cameraX(), before);
    }
}

TEST_P(CameraPanBeatTest, AFingerPutDownWhileAnItemIsBeingReleasedNeverPans) {
    tw.touchDown(0, px(kCup));
    tw.frame();
    tw.touchMove(0, px({0, 2}));
    tw.frames(2);
    tw.touchUp(0);
    tw.frame();
    // Within the release delay, on the empty sky; moved once the cup has landed.
    tw.touchDown(0, {1200, 300});
    tw.frame();
    tw.seconds(0.2);
    for (int i = 1; i <= 10; ++i) {
        tw.touchMove(0, {1200.0f - 40.0f * i, 300});
        tw.frames(2);
    }
    tw.touchUp(0);
    tw.frames(2);
    EXPECT_FLOAT_EQ(cameraX(), 0.0f);
}

TEST_P(CameraPanBeatTest, AFingerOnATapObjectNeverPansWhenAnEarlierReleaseFreesThePan) {
    SceneObject& lamp = at("Lamp", {-4, 2});
    lamp.addComponent<SpriteRenderer>().setSpriteByName("Box");
    lamp.addComponent<BoxCollider>();
    auto& changer = lamp.addComponent<park::StateChangerObject>();
    changer.isSpriteBased = true;
    changer.arrayOfSpritesToChangeWith = {"Box"};
    tw.frame();
    // A tap on the sky picks nothing; its release frees the pan 0.1 s later, while the next
    // finger is already held on the lamp.
    tw.touchDown(0, {1200, 300});
    tw.frame();
    tw.touchUp(0);
    tw.frame();
    tw.touchDown(0, px({-4, 2}));
    tw.frame();
    tw.seconds(0.2);
    EXPECT_FALSE(CameraController::stop);
    for (int i = 1; i <= 10; ++i) {
        tw.touchMove(0, px({-4, 2}) - vec2(40.0f * i, 0));
        tw.frames(2);
    }
    tw.touchUp(0);
    tw.frames(2);
    EXPECT_FLOAT_EQ(cameraX(), 0.0f);
    EXPECT_EQ(changer.touchCount, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryFrameOfTheBeat, CameraPanBeatTest, ::testing::Range(0, 6));
