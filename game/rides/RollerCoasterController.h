#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace park {

// One of the roller coaster's four buttons, told apart by its object's name: "right" and
// "left" pick the speed level (its ride object under "Rides" and its picture under
// "speed meter"), "Start" moves the boarding line forward and runs the coaster from its first
// pose, "Stop" halts and hides it and brings the line back.
class RollerCoasterController : public engine::Behaviour {
    ENGINE_COMPONENT(RollerCoasterController, engine::Behaviour)

    // The speed level, 0 to 2, shared by the four buttons.
    static inline int i = 0;

    // The coasters; each one's first child is shown while it rides.
    engine::Ref<engine::Animator> ride1;
    engine::Ref<engine::Animator> ride2;
    engine::Ref<engine::Animator> ride3;

    void onEnable() override;
    void onPress() override;

    static void resetStatics();
    static void contract(const RollerCoasterController& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("ride1", &RollerCoasterController::ride1);
        v("ride2", &RollerCoasterController::ride2);
        v("ride3", &RollerCoasterController::ride3);
    }

private:
    void right();
    void left();
    // Hides the level's ride and picture and shows those of the next one.
    void moveLevel(int step);
    void start();
    void stop();
    // The line has arrived: the coaster runs from its first pose.
    void arrived();
    // A little after the line arrives: the music, and Stop can be pressed.
    void riding();

    // Bumped by every Stop, so that a run stopped before it was riding stays stopped.
    static inline int stops_ = 0;
    int stopsAtArrival_ = 0;
};

} // namespace park
