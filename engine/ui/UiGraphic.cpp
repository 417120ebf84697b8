/*
 * Finds a graphic's rectangle and canvas through UiLayout on each call, storing neither.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/ui/UiLayout.h"

namespace engine::ui {

ScreenRect UiGraphic::screenRect() const {
    return UiLayout::screenRect(object());
}

Canvas* UiGraphic::canvas() const {
    return UiLayout::canvasOf(object());
}

} // namespace engine::ui
