#include "game/register.h"

#include "engine/core/Registry.h"
#include "game/persistence/StateSaverAndLoader.h"

namespace park {

// The folder of the saved record of a scene and its saver.
void registerPersistence() {
    engine::Registry::add<StateSaverAndLoader>();
}

} // namespace park
