#pragma once

#include "engine/core/Component.h"

namespace park {

// Carried by some scenes; does nothing.
class GameAnalyticsScript final : public engine::Behaviour {
    ENGINE_COMPONENT(GameAnalyticsScript, engine::Behaviour)

    // It looks nothing up in its scene.
    static void contract(const GameAnalyticsScript&, engine::SceneContract&) {}
};

} // namespace park
