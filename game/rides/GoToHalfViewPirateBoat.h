#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace park {

// The pirate boat's way back to boarding: fades back, returns the boat to its boarding place
// and size, resets its swing and frees the riders; the buttons come back after 2.5 s.
class GoToHalfViewPirateBoat : public engine::Behaviour {
    ENGINE_COMPONENT(GoToHalfViewPirateBoat, engine::Behaviour)

    engine::Ref<engine::SceneObject> character;
    engine::Ref<engine::SceneObject> back;
    engine::Ref<engine::Animator> pirateBoat;
    engine::Ref<engine::Animator> front;
    engine::Ref<engine::SceneObject> PS;
    engine::Ref<engine::SceneObject> miniGameBtn;

    void onPress() override;

    static void contract(const GoToHalfViewPirateBoat& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("character", &GoToHalfViewPirateBoat::character);
        v("back", &GoToHalfViewPirateBoat::back);
        v("pirateBoat", &GoToHalfViewPirateBoat::pirateBoat);
        v("front", &GoToHalfViewPirateBoat::front);
        v("PS", &GoToHalfViewPirateBoat::PS);
        v("miniGameBtn", &GoToHalfViewPirateBoat::miniGameBtn);
    }

private:
    engine::Routine toBoardingView();
    void next();
    void next1();
};

} // namespace park
