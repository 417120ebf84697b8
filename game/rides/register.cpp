#include "game/register.h"
#include "engine/core/Registry.h"
#include "game/rides/DoorControl.h"
#include "game/rides/GoBackRidesMenu.h"
#include "game/rides/PictureCapture.h"
#include "game/rides/RestRoomDoorControl.h"
#include "game/rides/RidesSelection.h"
#include "game/rides/RollerCoasterController.h"
#include "game/rides/Slide.h"
#include "game/rides/Slide2.h"
#include "game/rides/SpeedController.h"
#include "game/rides/TicketsBooth.h"

namespace park {

// The folder of the rides, their seating order, the rides menu and the park props.
void registerRides() {
    engine::Registry::add<RidesSelection>();
    // The roller coaster, the rides menu's booth and way back, and the park props.
    engine::Registry::add<RollerCoasterController>();
    engine::Registry::add<TicketsBooth>();
    engine::Registry::add<GoBackRidesMenu>();
    engine::Registry::add<SpeedController>();
    engine::Registry::add<Slide>();
    engine::Registry::add<Slide2>();
    engine::Registry::add<DoorControl>();
    engine::Registry::add<RestRoomDoorControl>();
    engine::Registry::add<PictureCapture>();
}

} // namespace park
