#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

// One UI element to draw this frame, in screen pixels. The drawing module draws the list it gets
// from UiDrawList after the scene, in order.
struct UiDrawItem {
    enum class Kind { Image, Text };

    Kind kind = Kind::Image;
    // Valid for the frame the list was made in; for tracing and tests.
    const SceneObject* object = nullptr;
    int canvasSortOrder = 0;
    ScreenRect rect;
    vec4 color{1.0f};

    // Image: the sprite by name (empty: a plain rectangle of the colour), and the part of it
    // drawn, from the left: the left `fill` of both the rectangle and the sprite.
    std::string sprite;
    float fill = 1.0f;

    // Text: the font size in pixels.
    std::string text;
    float fontSize = 0.0f;
    TextAlignment alignment = TextAlignment::Center;

    // The part of the rectangle an image covers.
    ScreenRect filledRect() const {
        return {rect.min, {rect.min.x + rect.size().x * fill, rect.max.y}};
    }
};

} // namespace engine::ui
