#include "game/register.h"
#include "engine/core/Registry.h"

namespace park {

// The folder of characters, their clothes and shoes, and the character panel.
void registerCharacters() {
    // Types are added here as the folder gets them: engine::Registry::add<T>();
}

} // namespace park
