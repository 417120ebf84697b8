#include "game/input/UiPointer.h"

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

namespace park {

bool pointerClaimedByUi() {
    // A world without an event system has no UI to claim anything; asking must not create one.
    const auto* events = engine::World::current().findModule<engine::ui::EventSystem>();
    return events && (events->pointerTarget() != nullptr || events->selected() != nullptr);
}

} // namespace park
