#include "engine/ui/Button.h"

#include "engine/core/World.h"

namespace engine::ui {

void Button::click() {
    if (!canClick()) return;
    world().invoke(*this, "click listener", [&] { clicked.raise(); });
}

} // namespace engine::ui
