/*
 * Adds the three feedback components to the engine's registry, with no actions bound by name.
 */
#include "game/register.h"
#include "engine/core/Registry.h"
#include "game/feedback/HeldItemShadow.h"
#include "game/feedback/LandingPuff.h"
#include "game/feedback/LockerSparkles.h"

namespace park {

void registerFeedback() {
    engine::Registry::add<HeldItemShadow>();
    engine::Registry::add<LandingPuff>();
    engine::Registry::add<LockerSparkles>();
}

} // namespace park
