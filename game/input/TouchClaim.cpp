#include "game/input/TouchClaim.h"

#include "game/input/CameraController.h"

namespace park {

void TouchClaim::claim() {
    CameraController::stop = true;
    // A pan the same touch began in this frame's fixed step ends too, so that a release left
    // over from an earlier touch cannot set it going while the finger is still down.
    if (CameraController* pan = CameraController::instance.get()) pan->endPan();
}

void TouchClaim::release() {
    CameraController::stop = false;
}

bool TouchClaim::claimed() {
    return CameraController::stop;
}

} // namespace park
