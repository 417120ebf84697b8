#include "game/register.h"
#include "engine/core/Registry.h"
#include "game/rides/RidesSelection.h"

namespace park {

// The folder of the rides, their seating order, the rides menu and the park props.
void registerRides() {
    engine::Registry::add<RidesSelection>();
}

} // namespace park
