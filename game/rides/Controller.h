#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/shell/DoorScripts.h"

namespace park {

// One of the chair swing's four buttons, its role given by its object's name: "right" and
// "left" move the speed bar, "Start" sets the swing turning at the bar's speed with the gate
// locked and the riders held, "Stop" freezes it and lets the riders off again.
class Controller : public engine::Behaviour {
    ENGINE_COMPONENT(Controller, engine::Behaviour)

    // The bar, shared by the four buttons and kept for the scene: knob x and next speed.
    static inline float a = 0;
    static inline float speed = 1;
    static void resetStatics() {
        a = 0;
        speed = 1;
    }

    engine::Ref<engine::Transform> speedBar;
    engine::Ref<engine::Animator> chairSwing;
    engine::Ref<engine::Transform> seat1, seat2, seat3, seat4, seat5;
    engine::Ref<engine::Collider> chair1, chair2, chair3, chair4, chair5;
    engine::Ref<DoorScripts> door;

    void onCreate() override;
    void onUpdate() override;
    void onPress() override;

    static void contract(const Controller& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("speedBar", &Controller::speedBar);
        v("chairSwing", &Controller::chairSwing);
        v("seat1", &Controller::seat1);
        v("seat2", &Controller::seat2);
        v("seat3", &Controller::seat3);
        v("seat4", &Controller::seat4);
        v("seat5", &Controller::seat5);
        v("chair1", &Controller::chair1);
        v("chair2", &Controller::chair2);
        v("chair3", &Controller::chair3);
        v("chair4", &Controller::chair4);
        v("chair5", &Controller::chair5);
        v("door", &Controller::door);
    }

private:
    void startRide();
    void stopRide();
    // Chairs and seated riders can be touched only while the swing stands.
    void setTouchable(bool on);
};

} // namespace park
