#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

float Canvas::scaleFactor() const {
    const bool byWidth = match == CanvasMatch::Width;
    const float reference = byWidth ? referenceResolution.x : referenceResolution.y;
    // A reference of no size would scale to infinity; draw at one pixel per unit instead.
    if (!(reference > 0.0f)) return 1.0f;
    const vec2 screen = Screen::size();
    return (byWidth ? screen.x : screen.y) / reference;
}

vec2 Canvas::size() const {
    return Screen::size() / scaleFactor();
}

vec2 Canvas::toScreen(vec2 canvasPoint) const {
    return Screen::size() * 0.5f + canvasPoint * scaleFactor();
}

void Canvas::onCreate() {
    // A canvas is what makes the UI take part in the frame.
    world().module<EventSystem>();
}

} // namespace engine::ui
