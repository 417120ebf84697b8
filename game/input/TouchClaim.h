#pragma once

namespace park {

// The one place that pauses and frees the camera pan (`CameraController::stop`). A component
// claims the touch it handles itself (an item picked up, a locker tapped, a tap object
// pressed) and releases it when that touch is done. A claimed touch never pans: claiming ends
// a pan it began, and no pan begins while the claim holds. A flag, not a count: one release
// frees the pan whoever claimed it.
class TouchClaim {
public:
    TouchClaim() = delete;

    static void claim();
    static void release();
    static bool claimed();
};

} // namespace park
