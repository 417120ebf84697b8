#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/audio/Soundsss.h"
#include "tests/game/kits/CameraKit.h"
#include "tests/game/kits/SoundsKit.h"

namespace parktest {

// A ride scene: the view, its sounds with the rides' named click ("click") and music ("hum"),
// and helpers for the parts of a ride: buttons and riders to press on, and a ride animator
// whose clip turns its object once every 2 s. The riders of a ride are added by the test.
struct RideScene : GameWorld, CameraKit, SoundsKit {
    park::Soundsss* named = nullptr;

    RideScene() : CameraKit(tw), SoundsKit(tw) {
        GameWorld::sprite("Box", 100, 100);
        AnimationClipLibrary::loadString(R"({"name": "Ride", "length": 2, "loop": true,
            "tracks": [{"path": "", "property": "rotation",
                        "keys": [{"time": 0, "value": 0}, {"time": 2, "value": 360}]}]})",
                                         "Ride");
        named = &tw.object("Named Sounds").addComponent<park::Soundsss>();
        named->sound1 = "click";
        named->joy = "hum";
        addDispatcher(tw);
    }

    // An object 1 × 1 that takes presses, at a world point.
    SceneObject& pressable(const std::string& name, vec2 at, Transform* parent = nullptr) {
        SceneObject& o = placeAt(tw, name, at, parent);
        o.addComponent<BoxCollider>().setSize({1, 1});
        return o;
    }
    // A component set up before its first enable, on a new pressable object.
    template <class T, class F>
    T& pressable(const std::string& name, vec2 at, F setup) {
        return GameWorld::inactive<T>(pressable(name, at), setup);
    }
    // A ride's object with its animator, switched off until a Start.
    Animator& ride(const std::string& name, vec2 at = {0, 3}) {
        return GameWorld::inactive<Animator>(placeAt(tw, name, at), [](Animator& a) {
            a.setClips({"Ride"});
            a.setEnabled(false);
        });
    }

    void press(vec2 at) {
        tw.touchDown(0, px(at));
        tw.frame();
        tw.touchUp(0);
        tw.frame();
    }

    static bool touchable(const SceneObject& o) { return o.getComponent<Collider>()->enabled(); }
    int clicks() {
        const auto all = played();
        return static_cast<int>(std::count(all.begin(), all.end(), "click"));
    }
    bool musicPlaying() {
        return sounds->loopSource->isPlaying() && sounds->loopSource->clip == "hum";
    }
};

struct RidesTest : ::testing::Test, RideScene {};

} // namespace parktest
