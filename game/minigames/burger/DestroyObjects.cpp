/*
 * Polls BurgerDrag::done and removes its own object once that is set; caught pieces have already
 * lost this component.
 */
#include "game/minigames/burger/DestroyObjects.h"

#include "engine/core/World.h"
#include "game/minigames/burger/BurgerDrag.h"

namespace park {

void DestroyObjects::onUpdate() {
    if (BurgerDrag::done) world().destroy(&object());
}

void DestroyObjects::contract(const DestroyObjects&, engine::SceneContract&) {
}

} // namespace park
