#pragma once

#include "engine/core/Math.h"

namespace engine {

// The size of the screen in pixels: the window's, or the headless setting (1920 × 1080 unless
// told otherwise). Screen coordinates have their origin at the bottom left, y up.
class Screen {
public:
    static int width();
    static int height();
    static vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    static void setSize(int width, int height);
};

} // namespace engine
