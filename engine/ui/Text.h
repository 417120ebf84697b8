#pragma once

#include <string>

#include "engine/ui/UiGraphic.h"

namespace engine::ui {

// Where the text sits inside the element's rectangle.
enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

// A line (or lines) of text drawn in the element's rectangle. Labels rarely catch touches, so a
// text is not a raycast target unless told.
class Text final : public UiGraphic {
    ENGINE_COMPONENT(Text, UiGraphic)

    Text() { raycastTarget = false; }

    std::string text;
    // In canvas units; scales with the canvas and the element.
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::Center;

    template <class V>
    static void describe(V& v) {
        v("text", &Text::text);
        v("fontSize", &Text::fontSize);
        v("alignment", &Text::alignment);
    }
};

} // namespace engine::ui

ENGINE_ENUM_NAMES(engine::ui::TextAlignment, "TopLeft", "Top", "TopRight", "Left", "Center",
                  "Right", "BottomLeft", "Bottom", "BottomRight")
