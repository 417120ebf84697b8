#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace park {

// A colour button of the paint machine ("Blue", "Orange", "Pink" or "Green", a child of
// "Machine"). Pressed, it drops a blob of its colour from the machine's nozzle; the four buttons
// rest for a moment after each drop. One of them also holds the start popup and starts the belts.
class MachineTap : public engine::Behaviour {
    ENGINE_COMPONENT(MachineTap, engine::Behaviour)

    // Where every blob leaves the machine, and how long the buttons rest after a drop.
    static constexpr engine::vec3 kNozzle{96.45f, 1.55f, 0.0f};
    static constexpr float kRestSeconds = 0.35f;
    static constexpr int kButtons = 4;

    // The blob of each colour: inactive objects of the scene, copied for every drop.
    engine::Ref<engine::SceneObject> blue;
    engine::Ref<engine::SceneObject> orange;
    engine::Ref<engine::SceneObject> pink;
    engine::Ref<engine::SceneObject> green;
    engine::Ref<engine::SceneObject> popUp;   // the start popup; may be unset
    engine::Ref<engine::SceneObject> nextBtn; // the win object: while shown, presses do nothing
    std::vector<engine::Ref<engine::Animator>> beltAnimator;

    // The start popup's play button.
    void StartGamePlay();

    void onCreate() override;
    void onPress() override;

    // The blob template of a button's name; none for a name that is no colour.
    engine::SceneObject* templateOf(const std::string& buttonName) const;
    // Switches the colliders of the first four children of "Machine".
    void setButtonsEnabled(bool on);

    static void contract(const MachineTap& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("blue", &MachineTap::blue);
        v("orange", &MachineTap::orange);
        v("pink", &MachineTap::pink);
        v("green", &MachineTap::green);
        v("popUp", &MachineTap::popUp);
        v("nextBtn", &MachineTap::nextBtn);
        v("beltAnimator", &MachineTap::beltAnimator);
    }

private:
    void wakeButtons() { setButtonsEnabled(true); }
};

} // namespace park
