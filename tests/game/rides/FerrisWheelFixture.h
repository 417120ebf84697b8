#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/interaction/LockerObject.h"
#include "game/rides/FerrisWheelControl.h"
#include "game/rides/GoBackHalfView.h"
#include "game/rides/RotateWheel.h"
#include "game/shell/ScreenFader.h"
#include "tests/game/rides/RidesFixture.h"

namespace parktest {

// The Ferris wheel scene: "ferris-wheel" at world y 5.16, with `RotateWheel` and the animator
// whose clip turns it for the ride; its six cabins on a ring of radius 2, in the order a
// counter-clockwise turn brings them to the boarding place below the hub, each a locker that
// swaps an open and a closed picture; the four buttons riding on the camera; the particle
// effect, the back and mini-game buttons and the character that the ride hides; the fader;
// and "BackButton (1)" (with `GoBackHalfView`) in the ride view.
struct FerrisWheelScene : RideScene {
    static constexpr float kBoardingY = 5.16f;
    static constexpr float kRadius = 2.0f;
    static inline const vec2 kBoardingPlace{0.0f, kBoardingY - kRadius};
    static inline const vec2 kBackButton{17.0f, 4.0f};

    Transform* knob = nullptr;
    Animator* wheelRide = nullptr;
    SceneObject* wheel = nullptr;
    std::vector<park::LockerObject*> cabins;
    std::vector<SceneObject*> closedPictures;
    SceneObject* ps = nullptr;
    SceneObject* back = nullptr;
    SceneObject* miniGame = nullptr;
    SceneObject* character = nullptr;
    SceneObject* backButton = nullptr;
    park::ScreenFader* fader = nullptr;
    park::RotateWheel* rotor = nullptr;

    FerrisWheelScene() {
        fader = &GameWorld::inactive<park::ScreenFader>(
            tw.object("Fader"), [](park::ScreenFader& f) { f.FadingTexture = "Box"; });
        wheelRide = &ride("ferris-wheel", {0, kBoardingY});
        wheel = &wheelRide->object();
        wheel->addComponent<BoxCollider>().setSize({1, 1});
        for (int n = 0; n < 6; ++n) {
            const float angle = glm::radians(-90.0f - 60.0f * static_cast<float>(n));
            const vec2 at = vec2(0, kBoardingY) + kRadius * vec2(std::cos(angle), std::sin(angle));
            SceneObject& cabin = placeAt(tw, "Cabin " + std::to_string(n), at, &wheel->transform());
            SceneObject& open = picture("Open", at, cabin);
            SceneObject& closed = picture("Closed", at, cabin);
            closedPictures.push_back(&closed);
            cabins.push_back(
                &GameWorld::inactive<park::LockerObject>(cabin, [&](park::LockerObject& l) {
                    l.isAngleBased = false;
                    l.doRayCast = true;
                    l.OpenStateImage = &open;
                    l.CloseStateImage = &closed;
                }));
        }
        rotor = &GameWorld::inactive<park::RotateWheel>(*wheel, [](park::RotateWheel&) {});

        ps = &tw.object("PS");
        ps->setActive(false);
        back = &tw.object("Back");
        miniGame = &tw.object("Mini Game");
        character = &tw.object("Character");
        SceneObject& bar = placeAt(tw, "Bar", {0, -4}, &camera->transform());
        knob = &placeAt(tw, "Knob", {0, -4}, &bar.transform()).transform();
        for (auto [name, x] : {std::pair{"right", 3.0f}, std::pair{"left", -3.0f},
                               std::pair{"Start", 6.0f}, std::pair{"Stop", -6.0f}}) {
            SceneObject& b = pressable(name, {x, -2}, &camera->transform());
            GameWorld::inactive<park::FerrisWheelControl>(b, [&](park::FerrisWheelControl& c) {
                c.speedBar = knob;
                c.pirateBoat = wheelRide;
                c.PS = ps;
                c.back = back;
                c.miniGameBtn = miniGame;
                c.character = character;
                c.locker = cabins[0];
                c.locker1 = cabins[1];
                c.locker2 = cabins[2];
                c.locker3 = cabins[3];
                c.locker4 = cabins[4];
                c.locker5 = cabins[5];
            });
        }
        backButton = &pressable("BackButton (1)", kBackButton);
        GameWorld::inactive<park::GoBackHalfView>(*backButton, [&](park::GoBackHalfView& g) {
            g.pirateBoat = wheelRide;
            g.back = back;
            g.miniGameBtn = miniGame;
            g.character = character;
            g.PS = ps;
        });
        // The scene opens covered and clears.
        tw.seconds(1.5);
    }

    SceneObject& picture(const std::string& name, vec2 at, SceneObject& cabin) {
        SceneObject& o = pressable(name, at, &cabin.transform());
        o.addComponent<SpriteRenderer>().setSpriteByName("Box");
        return o;
    }

    // The buttons ride on the camera, wherever it is.
    vec2 view() const { return vec2(camera->transform().position()); }
    void button(float x) { press(view() + vec2(x, -2)); }
    void start() { button(6); }
    void stop() { button(-6); }
    void right() { button(3); }

    bool inRideView() const { return camera->transform().position().x == 9.78f; }
    bool inBoardingView() const { return camera->transform().position().x == 0.0f; }
    // Real seconds stepped, frame by frame, until `done` (at most `limit`).
    double until(const std::function<bool()>& done, double limit = 10.0) {
        const double from = Time::unscaledNow();
        while (!done() && Time::unscaledNow() - from < limit)
            tw.frame();
        return Time::unscaledNow() - from;
    }
    // Start, and on until the ride view is fully in place.
    void rideView() {
        start();
        tw.seconds(3.5);
    }
    int closedCabins() const {
        int n = 0;
        for (const auto* c : cabins)
            n += c->CurrentState() == park::lockerState::close;
        return n;
    }
};

struct FerrisWheel : ::testing::Test, FerrisWheelScene {};

} // namespace parktest
