#include "game/input/TouchClaim.h"

#include "game/input/CameraController.h"

namespace park {

void TouchClaim::claim() {
    CameraController::stop = true;
}

void TouchClaim::release() {
    CameraController::stop = false;
}

bool TouchClaim::claimed() {
    return CameraController::stop;
}

} // namespace park
