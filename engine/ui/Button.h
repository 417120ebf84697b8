#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ClickEvent.h"

namespace engine::ui {

// Clicked by a press and a release over it (over the raycast target of this object or of an
// object under it). A button that is not interactable, or not active and enabled, is never
// clicked nor selected. Listeners are added in code; a copy of the button starts without any.
class Button final : public Behaviour {
    ENGINE_COMPONENT(Button, Behaviour)

    bool interactable = true;
    ClickEvent clicked;

    bool canClick() const { return interactable && isActiveAndEnabled(); }
    // Calls the listeners if the button can be clicked; what a click does.
    void click();

    template <class V>
    static void describe(V& v) {
        v("interactable", &Button::interactable);
    }
};

} // namespace engine::ui
