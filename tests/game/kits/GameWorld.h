#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputWiring.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/testing/TestWorld.h"
#include "game/register.h"

namespace parktest {

using namespace engine;

// Registers the game's types and resets before the test world resets the statics.
struct Registered {
    Registered() { park::registerGame(); }
};

// The world every game kit builds in: the game's types, a 1920 × 1080 screen, and touches that
// reach colliders as in the app. Kits take its `tw`; a fixture holds one of these first.
struct GameWorld : Registered {
    harness::TestWorld tw;

    GameWorld() {
        Screen::setSize(1920, 1080);
        wireInputToCameraAndPhysics(tw->module<Input>());
    }

    static void sprite(const std::string& name, int w, int h) {
        Sprite s;
        s.name = name;
        s.image = name + ".png";
        s.width = w;
        s.height = h;
        Sprites::atlas().add(s);
    }

    // Adds a component to an object kept inactive meanwhile, so that `setup` runs before the
    // component's first enable.
    template <class T, class F>
    static T& inactive(SceneObject& o, F setup) {
        const bool was = o.activeSelf();
        o.setActive(false);
        T& c = o.addComponent<T>();
        setup(c);
        o.setActive(was);
        return c;
    }

    static int order(const SceneObject& o) {
        return o.getComponent<SpriteRenderer>()->sortingOrder();
    }
    static const std::string& layer(const SceneObject& o) {
        return o.getComponent<SpriteRenderer>()->sortingLayer();
    }
    static vec3 pos(const SceneObject& o) { return o.transform().position(); }
};

// An object named `name` at a world point.
inline SceneObject& placeAt(harness::TestWorld& tw, const std::string& name, vec2 position,
                            Transform* parent = nullptr) {
    SceneObject& o = tw.object(name, parent);
    o.transform().setPosition(vec3(position, 0.0f));
    return o;
}

} // namespace parktest
