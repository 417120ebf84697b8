#pragma once

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/audio/Soundsss.h"
#include "game/rides/RollerCoasterController.h"
#include "tests/game/kits/CameraKit.h"
#include "tests/game/kits/SoundsKit.h"

namespace parktest {

// The roller coaster in miniature. "Rides" holds a coaster per speed level, each with its
// animator (a 4 s run along x) and its cars as first child; "speed meter" holds the level
// pictures (0–2) and the four buttons, each a RollerCoasterController on a collider: "Start"
// (3), "Stop" (4, not pressable until the coaster rides), "right" (5) and "left" (6). "line"
// holds the boarding queue. The named sounds click with "click" and play "hum" as ride music.
struct CoasterTest : ::testing::Test, GameWorld, CameraKit, SoundsKit {
    std::array<SceneObject*, 3> coasters{};
    std::array<SceneObject*, 3> pictures{};
    SceneObject* rides = nullptr;
    SceneObject* meter = nullptr;
    SceneObject* queue = nullptr;

    static constexpr std::array<const char*, 4> kButtons{"Start", "Stop", "right", "left"};

    CoasterTest() : CameraKit(tw), SoundsKit(tw) {
        AnimationClipLibrary::loadString(R"({"name": "CoasterRun", "length": 4, "loop": true,
            "tracks": [{"path": "", "property": "position",
                        "keys": [{"time": 0, "value": [0, 0]}, {"time": 4, "value": [4, 0]}]}]})",
                                         "CoasterRun");
        auto& named = sounds->object().addComponent<park::Soundsss>();
        named.sound1 = "click";
        named.sound3 = "hum";
        addDispatcher(tw);

        rides = &tw.object("Rides");
        meter = &tw.object("speed meter");
        for (int k = 0; k < 3; ++k) {
            coasters[k] = &tw.object("Coaster" + std::to_string(k), &rides->transform());
            tw.object("Cars", &coasters[k]->transform()).setActive(false);
            GameWorld::inactive<Animator>(*coasters[k], [](Animator& a) {
                a.setClips({"CoasterRun"});
                a.setEnabled(false);
            });
            coasters[k]->setActive(k == 0);
            pictures[k] = &tw.object("Meter" + std::to_string(k), &meter->transform());
            pictures[k]->setActive(k == 0);
        }
        for (int b = 0; b < 4; ++b) {
            SceneObject& o = tw.object(kButtons[b], &meter->transform());
            o.transform().setPosition({-6.0f + 3.0f * b, -3.0f, 0.0f});
            o.addComponent<BoxCollider>().setSize({1, 1});
            GameWorld::inactive<park::RollerCoasterController>(
                o, [&](park::RollerCoasterController& c) {
                    c.ride1 = coasters[0]->getComponent<Animator>();
                    c.ride2 = coasters[1]->getComponent<Animator>();
                    c.ride3 = coasters[2]->getComponent<Animator>();
                });
        }
        collider("Stop").setEnabled(false);
        queue = &tw.object("Queue", &tw.object("line").transform());
        tw.frame();
    }

    BoxCollider& collider(const std::string& name) {
        return *meter->transform().find(name)->object().getComponent<BoxCollider>();
    }
    // A finger on the button and off again.
    void press(const std::string& name) {
        const vec3 at = meter->transform().find(name)->position();
        tw.touchDown(0, px({at.x, at.y}));
        tw.frame();
        tw.touchUp(0);
        tw.frame();
    }
    // Which speed level's ride and picture are shown, -1 unless exactly one of each, the same.
    int shownLevel() const {
        int shown = -1;
        for (int k = 0; k < 3; ++k) {
            const bool ride = coasters[k]->activeSelf();
            if (ride != pictures[k]->activeSelf()) return -1;
            if (ride) {
                if (shown >= 0) return -1;
                shown = k;
            }
        }
        return shown;
    }
    Animator& animator(int k) { return *coasters[k]->getComponent<Animator>(); }
    SceneObject& cars(int k) { return coasters[k]->transform().child(0)->object(); }
};

} // namespace parktest
