/*
 * One test takes a ready ads world, shows the banner and makes sure it is visible, then builds a
 * small scene from a wide background, a main object and a camera, and expects the banner hidden a
 * few frames later. The first check matters: without it, a banner that never appeared would pass
 * too.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "game/input/CameraController.h"
#include "game/input/MainScript.h"
#include "tests/game/ads/AdsGameFixture.h"

namespace {

using namespace gametest;

// A pretend-play scene hides the banner when its camera pan starts.
TEST(CameraBannerTest, TheCameraPanHidesTheBannerWhenItStarts) {
    AdsWorld w;
    auto& ads = w.readyFacade();
    ads.ShowBanner();
    w.tw.frames(5);
    ASSERT_TRUE(bannerOf(w.primary, "banner").visible);

    engine::Sprite s;
    s.name = "Wide";
    s.width = 4000;
    s.height = 1080;
    engine::Sprites::atlas().add(s);
    engine::SceneObject& bg = w.tw.object("Background");
    bg.addComponent<engine::SpriteRenderer>().setSpriteByName("Wide");
    engine::SceneObject& main = w.tw.object("Main");
    // Inactive while the script is attached, so bgTransform is already set when the object becomes
    // active.
    main.setActive(false);
    main.addComponent<park::MainScript>().bgTransform = &bg.transform();
    main.setActive(true);
    engine::SceneObject& cam = w.tw.object("Main Camera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<engine::Camera>().orthographicSize = 5.4f;
    cam.addComponent<park::CameraController>();
    w.tw.frames(5);
    EXPECT_FALSE(bannerOf(w.primary, "banner").visible);
}

} // namespace
