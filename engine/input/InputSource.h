#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// Where raw input comes from: a window, a replay script or a test. The Input module drains it
// once a frame, at the start of the frame, so everything that arrived since the last frame is
// seen together.
class InputSource {
public:
    virtual ~InputSource() = default;

    // Appends every event since the last call, oldest first.
    virtual void poll(std::vector<InputEvent>& out) = 0;
};

} // namespace engine
