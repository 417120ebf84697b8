#include "game/input/CameraController.h"

namespace park {

engine::Ref<CameraController> CameraController::instance;
bool CameraController::stop = false;

void CameraController::onCreate() {
    instance = this;
    isTouchEnabled = true;
}

void CameraController::resetStatics() {
    instance.reset();
    stop = false;
}

} // namespace park
