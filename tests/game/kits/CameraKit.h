#pragma once

#include "engine/render/Camera.h"
#include "game/input/CameraController.h"
#include "game/input/MainScript.h"
#include "tests/game/kits/GameWorld.h"

namespace parktest {

// The scene's view: the main camera (orthographic size 5.4 at z -10, so one world unit is 100
// pixels of the 1920 × 1080 screen and the screen centre is the origin), a background 38.4
// wide and 10.8 high, and the touch dispatcher that publishes its height. A fixture adds the
// camera pan itself, on `camera`, where it wants one.
struct CameraKit {
    Camera* camera = nullptr;
    SceneObject* background = nullptr;
    park::MainScript* mainScript = nullptr;

    explicit CameraKit(harness::TestWorld& tw) {
        GameWorld::sprite("Background", 3840, 1080);
        GameWorld::sprite("Background10", 3840, 1000);
        SceneObject& cam = tw.object("Main Camera");
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.addComponent<Camera>();
        camera->orthographicSize = 5.4f;

        background = &tw.object("Background");
        background->addComponent<SpriteRenderer>().setSpriteByName("Background");
        background->getComponent<SpriteRenderer>()->setSortingOrder(-1000);
    }

    // The dispatcher comes after the objects a fixture adds between the kits, as in a scene.
    void addDispatcher(harness::TestWorld& tw) {
        mainScript =
            &GameWorld::inactive<park::MainScript>(tw.object("Main"), [&](park::MainScript& m) {
                m.bgTransform = &background->transform();
            });
    }

    vec2 px(vec2 world) const { return camera->worldToScreen(vec3(world, 0.0f)); }
};

} // namespace parktest
