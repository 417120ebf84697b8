#pragma once

#include <string>
#include <string_view>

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

    // Drawn up to this many bytes (cut at a whole character); a longer text is logged once.
    static constexpr std::size_t kMaxDrawnLength = 4096;

    std::string text;
    // In canvas units; scales with the canvas and the element.
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::Center;

    template <class V>
    static void describe(V& v) {
        v("text", &Text::text);
        v("fontSize", &Text::fontSize, ranges::fontSize);
        v("alignment", &Text::alignment);
    }

    // The part of `text` that is drawn.
    std::string_view drawnText() const;

private:
    mutable bool reportedLength_ = false;
};

} // namespace engine::ui

ENGINE_ENUM_NAMES(engine::ui::TextAlignment, "TopLeft", "Top", "TopRight", "Left", "Center",
                  "Right", "BottomLeft", "Bottom", "BottomRight")
