#pragma once

#include "engine/core/Math.h"

namespace engine::ui {

// An axis-aligned rectangle in screen pixels, origin at the bottom left, y up.
struct ScreenRect {
    vec2 min{0.0f};
    vec2 max{0.0f};

    vec2 size() const { return max - min; }
    vec2 center() const { return (min + max) * 0.5f; }
    // Half-open, so that a point on the edge two rects share belongs to one of them.
    bool contains(vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
};

} // namespace engine::ui
