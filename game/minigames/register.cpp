#include "game/register.h"
#include "engine/core/Registry.h"

namespace park {

// The folder of the mini-game carousel and the games, one folder each.
void registerMinigames() {
    // Types are added here as the folder gets them: engine::Registry::add<T>();
}

} // namespace park
