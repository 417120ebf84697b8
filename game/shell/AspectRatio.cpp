/*
 * Sets the aspect once at start, on whichever camera is the main one then; without one nothing
 * happens.
 */
#include "game/shell/AspectRatio.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneContract.h"

namespace park {

void AspectRatio::onStart() {
    if (engine::Camera* camera = engine::Camera::main()) camera->setAspect(kAspect);
}

void AspectRatio::contract(const AspectRatio&, engine::SceneContract& need) {
    need.mainCamera();
}

} // namespace park
