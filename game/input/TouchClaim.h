#pragma once

namespace park {

// The one place that pauses and frees the camera pan (`CameraController::stop`). A component
// claims the touch it handles itself (an item picked up, a locker tapped, a tap object
// pressed) and releases it when that touch is done; while it is claimed the view holds still.
// A flag, not a count: one release frees the pan whoever claimed it.
class TouchClaim {
public:
    TouchClaim() = delete;

    static void claim();
    static void release();
    static bool claimed();
};

} // namespace park
