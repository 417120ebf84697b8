#include "engine/ui/Button.h"

#include "engine/core/World.h"

namespace engine::ui {

void Button::click() {
    if (!canClick()) return;
    // Each listener on its own, so that one that fails does not keep the click from the rest.
    clicked.raiseThrough(
        [this](const Object*, auto&& call) { world().invoke(*this, "click listener", call); });
}

} // namespace engine::ui
