#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"

namespace engine::ui {

// The rectangle of a UI element, in canvas units. The element's transform's local position
// is its pivot's offset from the anchor point, and its local scale scales it and its children
// about the pivot. An object under a canvas without a UiRect groups its children: they anchor
// to its parent's rectangle, moved by its local position.
class UiRect final : public Component {
    ENGINE_COMPONENT(UiRect, Component)

    vec2 size{100.0f, 100.0f};
    // A point of the parent's rectangle, (0, 0) its bottom left, (1, 1) its top right.
    vec2 anchor{0.5f, 0.5f};
    // The point of this rectangle that sits at the anchor, in the same terms.
    vec2 pivot{0.5f, 0.5f};
    // Take the parent's width (height) plus size.x (size.y), e.g. a backdrop over the screen.
    bool stretchWidth = false;
    bool stretchHeight = false;

    // Where the element is on the screen now; the whole screen when it is not under a canvas.
    ScreenRect screenRect() const;

    template <class V>
    static void describe(V& v) {
        v("size", &UiRect::size);
        v("anchor", &UiRect::anchor);
        v("pivot", &UiRect::pivot);
        v("stretchWidth", &UiRect::stretchWidth);
        v("stretchHeight", &UiRect::stretchHeight);
    }
};

} // namespace engine::ui
