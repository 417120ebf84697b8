#pragma once

#include "engine/core/Component.h"

namespace park {

// Carried by some scenes; does nothing.
class GameAnalyticsScript final : public engine::Behaviour {
    ENGINE_COMPONENT(GameAnalyticsScript, engine::Behaviour)
};

} // namespace park
