#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/rides/SpeedBar.h"
#include "game/shell/DoorScripts.h"

namespace park {

// One of the pirate boat's four buttons, its role its object's name: "right" and "left" move
// the speed bar, "Start" locks the gate, freezes the riders and fades to the ride view where
// both parts of the boat swing at the bar's speed, "Stop" freezes the swing where it is.
class ControllerPirateBoat : public engine::Behaviour {
    ENGINE_COMPONENT(ControllerPirateBoat, engine::Behaviour)

    // The bar shared by the four buttons: the knob's local x, and the speed it gives.
    static inline float a = 0.0f;
    static inline float speed = 1.0f;

    engine::Ref<engine::Transform> speedBar;
    engine::Ref<engine::Animator> pirateBoat;
    engine::Ref<engine::Animator> front;
    engine::Ref<engine::SceneObject> back;
    engine::Ref<engine::SceneObject> miniGameBtn;
    engine::Ref<DoorScripts> door;
    engine::Ref<engine::SceneObject> PS;

    static void resetStatics() {
        a = 0.0f;
        speed = 1.0f;
    }

    void onCreate() override;
    void onUpdate() override;
    void onPress() override;

    static void contract(const ControllerPirateBoat& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("speedBar", &ControllerPirateBoat::speedBar);
        v("pirateBoat", &ControllerPirateBoat::pirateBoat);
        v("front", &ControllerPirateBoat::front);
        v("back", &ControllerPirateBoat::back);
        v("miniGameBtn", &ControllerPirateBoat::miniGameBtn);
        v("door", &ControllerPirateBoat::door);
        v("PS", &ControllerPirateBoat::PS);
    }

private:
    void moveBar(bool (*move)(speedbar::State&));
    void startRide();
    void stopRide();
    engine::Routine toRideView();
    void next();
    void next1();
};

} // namespace park
