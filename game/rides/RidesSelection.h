#pragma once

#include "engine/core/Component.h"

namespace park {

// A building of the rides menu: released after a press on it, it opens the ride its object's
// name stands for through the loading screen, or offers the purchase while it is still locked.
class RidesSelection : public engine::Behaviour {
    ENGINE_COMPONENT(RidesSelection, engine::Behaviour)

    void onRelease() override;

    static void contract(const RidesSelection& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}
};

} // namespace park
