#pragma once

#include "engine/core/Component.h"

namespace park {

// Authored on some drop areas; it has no settings and no behaviour.
class PlacingObjectDataEventHandler : public engine::Behaviour {
    ENGINE_COMPONENT(PlacingObjectDataEventHandler, engine::Behaviour)

    // It looks nothing up in its scene.
    static void contract(const PlacingObjectDataEventHandler&, engine::SceneContract&) {}
};

} // namespace park
