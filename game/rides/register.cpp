#include "game/register.h"
#include "engine/core/Registry.h"

namespace park {

// The folder of the rides, their seating order, the rides menu and the park props.
void registerRides() {
    // Types are added here as the folder gets them: engine::Registry::add<T>();
}

} // namespace park
