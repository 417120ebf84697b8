#include "game/register.h"
#include "engine/core/Registry.h"
#include "game/rides/Controller.h"
#include "game/rides/ControllerMerrygoRound.h"
#include "game/rides/FerrisWheelControl.h"
#include "game/rides/GoBackHalfView.h"
#include "game/rides/RidesSelection.h"
#include "game/rides/RotateWheel.h"

namespace park {

// The folder of the rides, their seating order, the rides menu and the park props.
void registerRides() {
    engine::Registry::add<RidesSelection>();
    // The speed-bar rides and the Ferris wheel's views.
    engine::Registry::add<Controller>();
    engine::Registry::add<ControllerMerrygoRound>();
    engine::Registry::add<FerrisWheelControl>();
    engine::Registry::add<GoBackHalfView>();
    engine::Registry::add<RotateWheel>();
}

} // namespace park
