#pragma once

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/audio/Soundsss.h"
#include "game/rides/ControllerPirateBoat.h"
#include "game/rides/GoToHalfViewPirateBoat.h"
#include "game/shell/DoorScripts.h"
#include "game/shell/ScreenFader.h"
#include "tests/game/characters/CharactersFixture.h"
#include "tests/game/kits/CameraKit.h"
#include "tests/game/kits/SoundsKit.h"

namespace parktest {

// The pirate boat's scene in miniature: the boat in its two animated parts (a swing that tips
// them 30° a second), "Boat" with four seat holders (a rider, two objects, nothing, a rider),
// the gate, the fader, the character panel (its button the first child of "Canvas"), and the
// buttons riding with the camera: the four controls, the way back on "BackButton (1)", `back` and
// the mini-game button.
struct PirateBoatTest : ::testing::Test, GameWorld, CameraKit, SoundsKit, BarKit {
    park::ControllerPirateBoat* right = nullptr;
    park::ControllerPirateBoat* left = nullptr;
    park::ControllerPirateBoat* start = nullptr;
    park::ControllerPirateBoat* stop = nullptr;
    park::GoToHalfViewPirateBoat* way = nullptr;
    park::DoorScripts* door = nullptr;
    park::ScreenFader* fader = nullptr;
    Animator* boat = nullptr;
    Animator* front = nullptr;
    SceneObject* knob = nullptr;
    SceneObject* back = nullptr;
    SceneObject* miniGame = nullptr;
    SceneObject* ps = nullptr;
    SceneObject* character = nullptr;
    SceneObject* panelButton = nullptr;
    BoxCollider* backButton = nullptr;
    // The riders and the two objects sharing a seat.
    Collider* rider0 = nullptr;
    Collider* rider3 = nullptr;
    Collider* shared1a = nullptr;
    Collider* shared1b = nullptr;

    PirateBoatTest() : CameraKit(tw), SoundsKit(tw), BarKit(tw, *camera) {
        sprite("Black", 4, 4);
        AnimationClipLibrary::loadString(
            R"({"name": "Swing", "length": 2, "loop": true, "tracks": [{"property": "rotation",
                "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 30},
                         {"time": 2, "value": 0}]}]})",
            "swing.json");
        SceneObject& named = tw.object("Named Sounds");
        auto& clips = named.addComponent<park::Soundsss>();
        clips.sound1 = "click";
        clips.joy = "hum";
        fader = &inactive<park::ScreenFader>(
            tw.object("Fader"), [](park::ScreenFader& f) { f.FadingTexture = "Black"; });

        boat = &swinging("PirateBoat");
        front = &swinging("Front");
        SceneObject& seats = tw.object("Boat");
        rider0 = on(seated(seats, {"Rider0"}), 0);
        SceneObject& two = seated(seats, {"Cap", "Flag"});
        shared1a = on(two, 0);
        shared1b = on(two, 1);
        seated(seats, {});
        rider3 = on(seated(seats, {"Rider3"}), 0);

        // The character panel; its button is the first child of "Canvas".
        addBar(2);
        SceneObject& canvas = *tw->find("Canvas");
        panelButton = &canvas.transform().child(0)->object();
        tw.object("Hint", &canvas.transform());
        ps = &tw.object("PS");
        ps->setActive(false);
        character = &tw.object("Character");
        character->setActive(false);

        addGate();
        addDispatcher(tw);

        // The controls ride with the camera, so each stays under the same pixel in either view.
        Transform& cam = camera->transform();
        knob = &placeAt(tw, "Knob", {0, -4}, &cam);
        back = &pressable("back", {-8, 4});
        miniGame = &pressable("miniGameBtn", {8, 4});
        right = &control("right", {2, -4});
        left = &control("left", {-2, -4});
        start = &control("Start", {6, -4});
        stop = &control("Stop", {-6, -4});
        SceneObject& b = pressable("BackButton (1)", {-8, 0});
        backButton = b.getComponent<BoxCollider>();
        way = &inactive<park::GoToHalfViewPirateBoat>(b, [&](park::GoToHalfViewPirateBoat& g) {
            g.character = character;
            g.back = back;
            g.pirateBoat = boat;
            g.front = front;
            g.PS = ps;
            g.miniGameBtn = miniGame;
        });
        // Past the panel's closing at its start.
        tw.seconds(1.0);
    }

    Animator& swinging(const std::string& name) {
        SceneObject& o = placeAt(tw, name, {0, 9.56f});
        o.transform().setLocalScale({0.9f, 0.9f, 1});
        auto& a = inactive<Animator>(o, [](Animator& an) { an.setClips({"Swing"}); });
        a.setEnabled(false);
        return a;
    }

    // A seat holder of "Boat" whose seat holds the named objects, each with a collider.
    SceneObject& seated(SceneObject& seats, std::initializer_list<const char*> names) {
        const int k = seats.transform().childCount();
        SceneObject& holder = tw.object("Holder" + std::to_string(k), &seats.transform());
        SceneObject& seat = tw.object("Seat", &holder.transform());
        for (const char* name : names)
            tw.object(name, &seat.transform()).addComponent<BoxCollider>();
        return seat;
    }
    static Collider* on(SceneObject& seat, int i) {
        return seat.transform().child(i)->object().getComponent<Collider>();
    }

    SceneObject& pressable(const std::string& name, vec2 at) {
        SceneObject& o = placeAt(tw, name, at, &camera->transform());
        o.transform().setLocalPosition(vec3(at, 10.0f));
        o.addComponent<BoxCollider>().setSize({1.5f, 1.5f});
        return o;
    }

    // The gate, open: its closed picture far off to the right.
    void addGate() {
        SceneObject& closed = placeAt(tw, "Gate Closed", {30, 0});
        closed.addComponent<BoxCollider>().setSize({1, 1});
        SceneObject& open = placeAt(tw, "Gate Open", {30, 0});
        open.addComponent<BoxCollider>().setSize({1, 1});
        SceneObject& leaf = placeAt(tw, "Gate Leaf", {31, 0});
        leaf.addComponent<BoxCollider>().setSize({1, 1});
        door = &inactive<park::DoorScripts>(tw.object("Gate"), [&](park::DoorScripts& d) {
            d.openDoor = {open.getComponent<BoxCollider>(), leaf.getComponent<BoxCollider>()};
            d.closeDoor = closed.getComponent<BoxCollider>();
        });
    }

    park::ControllerPirateBoat& control(const std::string& name, vec2 at) {
        SceneObject& o = pressable(name, at);
        return inactive<park::ControllerPirateBoat>(o, [&](park::ControllerPirateBoat& c) {
            c.speedBar = &knob->transform();
            c.pirateBoat = boat;
            c.front = front;
            c.back = back;
            c.miniGameBtn = miniGame;
            c.door = door;
            c.PS = ps;
        });
    }

    // A tap on a control, wherever the camera is.
    void press(const Component& control) {
        const vec3 w = control.transform().position();
        const vec2 at = camera->worldToScreen(w);
        tw.touchDown(0, at);
        tw.frame();
        tw.touchUp(0);
        tw.frame();
    }

    static bool touchable(const Collider* c) { return c->enabled(); }
    vec3 cameraAt() const { return camera->transform().position(); }
    int clicks() { return audio().countPlays("click"); }
};

} // namespace parktest
