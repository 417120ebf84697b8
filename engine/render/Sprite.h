#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

// One entry of the sprite manifest: enough to place and slice a picture without decoding it.
// Sizes are in the image's pixels; local units are pixels / pixelsPerUnit.
struct Sprite {
    std::string name;
    std::string image; // file name, relative to the art folder; only the window backend opens it
    int width = 0;
    int height = 0;
    vec2 pivot{0.5f, 0.5f}; // the local origin, as a fraction of the size from the bottom left
    float pixelsPerUnit = 100.0f;
    vec4 border{0.0f}; // left, bottom, right, top in pixels: the parts a sliced draw keeps unscaled

    vec2 pixelSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    // The size in local units.
    vec2 size() const { return pixelSize() / pixelsPerUnit; }
    bool hasBorder() const { return border != vec4(0.0f); }
    // The sprite's own rectangle in local units around its pivot.
    vec2 localMin() const { return -pivot * size(); }
    vec2 localMax() const { return (vec2(1.0f) - pivot) * size(); }
};

} // namespace engine
