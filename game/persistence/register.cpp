#include "game/register.h"
#include "engine/core/Registry.h"

namespace park {

// The folder of the saved record of a scene and its saver.
void registerPersistence() {
    // Types are added here as the folder gets them: engine::Registry::add<T>();
}

} // namespace park
