#pragma once

#include <string_view>

#include "engine/core/Math.h"

// Immediate drawing for onImmediateGui: each call adds one screen item to this frame's draw
// list, over the world and the UI. A lower depth draws in front; calls at the same depth draw in
// the order made. Nothing is kept between frames.
namespace engine::gui {

// In screen pixels: (x, y) is the bottom-left corner, y up.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Depths are kept within ±kMaxDepth, so that any depth stays over the other screen items.
inline constexpr int kMaxDepth = 1 << 28;

// The whole sprite stretched over `rect`, tinted; an empty name draws a plain `color` rectangle.
// A name missing from the sprite manifest is reported once and draws nothing.
void drawTexture(Rect rect, std::string_view sprite, vec4 color = vec4(1.0f), int depth = 0);

} // namespace engine::gui
