#include "game/register.h"
#include "engine/core/Registry.h"

namespace park {

// The folder of the loading screen, menus, splash and exit, hub navigation and screen utilities.
void registerShell() {
    // Types are added here as the folder gets them: engine::Registry::add<T>();
}

} // namespace park
