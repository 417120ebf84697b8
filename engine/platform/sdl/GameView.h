#pragma once

#include "engine/core/Math.h"

namespace engine::sdl {

// Where the game's screen sits on a drawing target (a window's drawable area or an off-screen
// picture): a rectangle in the target's pixels, origin at its top left, y down. The runtime's
// screen is that rectangle, origin at its bottom left, y up, one screen pixel per target pixel.
struct GameView {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // The whole target, and its pixels per window coordinate (above 1 on dense displays,
    // where the window's events come in coordinates coarser than pixels).
    int targetWidth = 0;
    int targetHeight = 0;
    float pixelsPerPoint = 1.0f;

    // The largest centred rectangle of `aspect` (width over height) on the target, with bars on
    // the two other sides; 0 or less fills the whole target.
    static GameView fit(int targetWidth, int targetHeight, float aspect);

    vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    bool empty() const { return width <= 0 || height <= 0; }

    // A target pixel to the runtime's screen pixel; outside the rectangle gives points beyond
    // the screen's edges.
    vec2 targetToScreen(vec2 targetPixel) const {
        return {targetPixel.x - static_cast<float>(x),
                static_cast<float>(height) - (targetPixel.y - static_cast<float>(y))};
    }
    // A window coordinate (mouse events) to the runtime's screen pixel.
    vec2 windowToScreen(vec2 windowPoint) const {
        return targetToScreen(windowPoint * pixelsPerPoint);
    }
    // A fraction of the window (touch events, 0 to 1 across) to the runtime's screen pixel.
    vec2 normalizedToScreen(vec2 fraction) const {
        return targetToScreen(
            fraction * vec2(static_cast<float>(targetWidth), static_cast<float>(targetHeight)));
    }
    bool operator==(const GameView&) const = default;
};

} // namespace engine::sdl
