#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace park {

// One of the merry-go-round's four buttons, its role given by its object's name: "right" and
// "left" move the speed bar (clicking on every press), "Start" turns the ride at the bar's
// speed with riders and horses held, "Stop" freezes it and lets them be touched again.
class ControllerMerrygoRound : public engine::Behaviour {
    ENGINE_COMPONENT(ControllerMerrygoRound, engine::Behaviour)

    // The bar, shared by the four buttons and kept for the scene: knob x and next speed.
    static inline float a = 0;
    static inline float speed = 1;
    static void resetStatics() {
        a = 0;
        speed = 1;
    }

    engine::Ref<engine::Transform> speedBar;
    // The merry-go-round's animator.
    engine::Ref<engine::Animator> chairSwing;
    engine::Ref<engine::Transform> horse1, horse2, horse3;

    void onCreate() override;
    void onUpdate() override;
    void onPress() override;

    static void contract(const ControllerMerrygoRound& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("speedBar", &ControllerMerrygoRound::speedBar);
        v("chairSwing", &ControllerMerrygoRound::chairSwing);
        v("horse1", &ControllerMerrygoRound::horse1);
        v("horse2", &ControllerMerrygoRound::horse2);
        v("horse3", &ControllerMerrygoRound::horse3);
    }

private:
    void startRide();
    void stopRide();
    void setTouchable(bool on);
};

} // namespace park
