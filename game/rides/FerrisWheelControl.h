#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/interaction/LockerObject.h"

namespace park {

// One of the Ferris wheel's four buttons, its role given by its object's name: "right" and
// "left" move the speed bar (clicking on every press); "Start" closes the cabins, changes to
// the ride view under a fade and sets the wheel turning at the bar's speed; "Stop" freezes
// the wheel and leaves the view as it is.
class FerrisWheelControl : public engine::Behaviour {
    ENGINE_COMPONENT(FerrisWheelControl, engine::Behaviour)

    // The bar, shared by the four buttons and kept for the scene: knob x and next speed.
    static inline float a = 0;
    static inline float speed = 1;
    static void resetStatics() {
        a = 0;
        speed = 1;
    }

    engine::Ref<engine::Transform> speedBar;
    // The wheel's animator, which plays the ride.
    engine::Ref<engine::Animator> pirateBoat;
    engine::Ref<engine::SceneObject> PS;
    engine::Ref<engine::SceneObject> back;
    engine::Ref<engine::SceneObject> miniGameBtn;
    engine::Ref<engine::SceneObject> character;
    engine::Ref<LockerObject> locker, locker1, locker2, locker3, locker4, locker5;

    void onCreate() override;
    void onUpdate() override;
    void onPress() override;

    static void contract(const FerrisWheelControl& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("speedBar", &FerrisWheelControl::speedBar);
        v("pirateBoat", &FerrisWheelControl::pirateBoat);
        v("PS", &FerrisWheelControl::PS);
        v("back", &FerrisWheelControl::back);
        v("miniGameBtn", &FerrisWheelControl::miniGameBtn);
        v("character", &FerrisWheelControl::character);
        v("locker", &FerrisWheelControl::locker);
        v("locker1", &FerrisWheelControl::locker1);
        v("locker2", &FerrisWheelControl::locker2);
        v("locker3", &FerrisWheelControl::locker3);
        v("locker4", &FerrisWheelControl::locker4);
        v("locker5", &FerrisWheelControl::locker5);
    }

private:
    void startRide();
    void stopRide();
    engine::Routine toRideView();
    void next();
    void next1();
};

} // namespace park
