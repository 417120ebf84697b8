/*
 * Hands the interaction component types to the engine's registry in a single call, one `add` per
 * type, and holds no state of its own.
 */
#include "game/register.h"
#include "engine/core/Registry.h"
#include "game/interaction/AttacherObjects.h"
#include "game/interaction/DustbinTrigger.h"
#include "game/interaction/HingeMachinesObjects.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/InteractableEventHandler.h"
#include "game/interaction/LockerObject.h"
#include "game/interaction/NetDrag.h"
#include "game/interaction/ObjectGenerator.h"
#include "game/interaction/PlacingObjectData.h"
#include "game/interaction/PlacingObjectDataEventHandler.h"
#include "game/interaction/StateChangerObject.h"
#include "game/interaction/SwitcherObject.h"
#include "game/interaction/ThreadRenderer.h"

namespace park {

// Each `add` names a concrete class, so its full header is included above. The trigger helpers
// shared by the bin and the net are free functions, not components, and so have no entry here.
void registerInteraction() {
    using engine::Registry;
    Registry::add<Interactable>();
    Registry::add<PlacingObjectData>();
    Registry::add<PlacingObjectDataEventHandler>();
    Registry::add<LockerObject>();
    Registry::add<StateChangerObject>();
    Registry::add<SwitcherObject>();
    Registry::add<ObjectGenerator>();
    Registry::add<ThreadRenderer>();
    Registry::add<AttacherObjects>();
    Registry::add<InteractableEventHandler>();
    Registry::add<HingeMachinesObjects>();
    Registry::add<NetDrag>();
    Registry::add<DustbinTrigger>();
}

} // namespace park
