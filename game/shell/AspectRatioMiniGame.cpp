/*
 * Gives the camera wired into cam the ratio AspectRatio::kAspect once at start, so changing that
 * constant changes both components.
 */
#include "game/shell/AspectRatioMiniGame.h"

#include "engine/scene/SceneContract.h"
#include "game/shell/AspectRatio.h"

namespace park {

void AspectRatioMiniGame::onStart() {
    if (engine::Camera* camera = cam.get()) camera->setAspect(AspectRatio::kAspect);
}

void AspectRatioMiniGame::contract(const AspectRatioMiniGame& self, engine::SceneContract& need) {
    need.set(self.cam, "cam");
}

} // namespace park
