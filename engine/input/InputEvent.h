#pragma once

#include "engine/core/Math.h"

namespace engine {

// One raw event from a device, a replay or a test, before the frame turns it into touch phases.
struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, BackDown, BackUp };

    Kind kind = Kind::FingerDown;
    int fingerId = 0;    // fingers only; zero or more (the mouse is finger 0)
    vec2 position{0.0f}; // fingers only: screen pixels, origin at the bottom left, y up

    bool isBackKey() const { return kind == Kind::BackDown || kind == Kind::BackUp; }
};

} // namespace engine
