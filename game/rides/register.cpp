#include "game/register.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Registry.h"
#include "game/rides/Controller.h"
#include "game/rides/ControllerMerrygoRound.h"
#include "game/rides/ControllerPirateBoat.h"
#include "game/rides/DoorControl.h"
#include "game/rides/FerrisWheelControl.h"
#include "game/rides/GoBackHalfView.h"
#include "game/rides/GoBackRidesMenu.h"
#include "game/rides/GoToHalfViewPirateBoat.h"
#include "game/rides/PictureCapture.h"
#include "game/rides/RestRoomDoorControl.h"
#include "game/rides/RideViewRiders.h"
#include "game/rides/RidesSelection.h"
#include "game/rides/RollerCoasterController.h"
#include "game/rides/RotateWheel.h"
#include "game/rides/Slide.h"
#include "game/rides/Slide2.h"
#include "game/rides/SortinOrderMerryGoRound.h"
#include "game/rides/SortingOrderChairSwing.h"
#include "game/rides/SpeedController.h"
#include "game/rides/TicketsBooth.h"

namespace park {

// The folder of the rides, their seating order, the rides menu and the park props.
void registerRides() {
    using engine::AnimationEvents;
    using engine::Registry;
    Registry::add<RidesSelection>();
    Registry::add<RideViewRiders>();

    // The seating order, called by the events of the chair swing's and merry-go-round's clips.
    using Swing = SortingOrderChairSwing;
    using Horses = SortinOrderMerryGoRound;
    Registry::add<Swing>();
    Registry::add<Horses>();
    AnimationEvents::add<Swing>("changeOrder1", &Swing::changeOrder1);
    AnimationEvents::add<Swing>("changeOrder2", &Swing::changeOrder2);
    AnimationEvents::add<Swing>("changeOrder3", &Swing::changeOrder3);
    AnimationEvents::add<Swing>("changeOrder4", &Swing::changeOrder4);
    AnimationEvents::add<Swing>("changeOrder5", &Swing::changeOrder5);
    AnimationEvents::add<Swing>("changeOrder6", &Swing::changeOrder6);
    AnimationEvents::add<Horses>("Order1", &Horses::Order1);
    AnimationEvents::add<Horses>("Order2", &Horses::Order2);
    AnimationEvents::add<Horses>("Order3", &Horses::Order3);
    AnimationEvents::add<Horses>("Order4", &Horses::Order4);

    // The pirate boat.
    Registry::add<ControllerPirateBoat>();
    Registry::add<GoToHalfViewPirateBoat>();

    // The roller coaster, the rides menu's booth and way back, and the park props.
    Registry::add<RollerCoasterController>();
    Registry::add<TicketsBooth>();
    Registry::add<GoBackRidesMenu>();
    Registry::add<SpeedController>();
    Registry::add<Slide>();
    Registry::add<Slide2>();
    Registry::add<DoorControl>();
    Registry::add<RestRoomDoorControl>();
    Registry::add<PictureCapture>();

    // The speed-bar rides and the Ferris wheel's views.
    Registry::add<Controller>();
    Registry::add<ControllerMerrygoRound>();
    Registry::add<FerrisWheelControl>();
    Registry::add<GoBackHalfView>();
    Registry::add<RotateWheel>();
}

} // namespace park
