#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger during one frame. Positions are screen pixels, origin at the bottom left, y up.
struct Touch {
    int fingerId = -1;
    vec2 position{0.0f};
    vec2 delta{0.0f}; // moved since the previous frame
    TouchPhase phase = TouchPhase::Canceled;

    // Still on the screen (Ended and Canceled touches show for one frame after they leave).
    bool down() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

} // namespace engine
