#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace park {

// The Ferris wheel's back-to-boarding button: pressed, it brings the wheel and the camera back
// to the boarding view under a fade, stops the ride music, shows the buttons the ride hid and
// sets the wheel's animation back to its first pose.
class GoBackHalfView : public engine::Behaviour {
    ENGINE_COMPONENT(GoBackHalfView, engine::Behaviour)

    engine::Ref<engine::Animator> pirateBoat;
    engine::Ref<engine::SceneObject> back;
    engine::Ref<engine::SceneObject> miniGameBtn;
    engine::Ref<engine::SceneObject> character;
    engine::Ref<engine::SceneObject> PS;

    void onPress() override;

    static void contract(const GoBackHalfView& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("pirateBoat", &GoBackHalfView::pirateBoat);
        v("back", &GoBackHalfView::back);
        v("miniGameBtn", &GoBackHalfView::miniGameBtn);
        v("character", &GoBackHalfView::character);
        v("PS", &GoBackHalfView::PS);
    }

private:
    engine::Routine toBoardingView();
    void next();
    void next1();
};

} // namespace park
