/*
 * Asks UiLayout for the element's screen rectangle, worked out anew on each call.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/UiLayout.h"

namespace engine::ui {

ScreenRect UiRect::screenRect() const {
    return UiLayout::screenRect(object());
}

} // namespace engine::ui
