/*
 * Adds the input components to the engine's registry by type, in one call made for the whole
 * folder.
 */
#include "game/register.h"
#include "engine/core/Registry.h"
#include "game/input/CameraController.h"
#include "game/input/ItemMover.h"
#include "game/input/MainScript.h"

namespace park {

void registerInput() {
    using engine::Registry;
    Registry::add<MainScript>();
    Registry::add<ItemMover>();
    Registry::add<CameraController>();
}

} // namespace park
