#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace park {

// The ticket booth of the rides menu: pressed, it pops its ticket up, unrolling it upward.
class TicketsBooth : public engine::Behaviour {
    ENGINE_COMPONENT(TicketsBooth, engine::Behaviour)

    engine::Ref<engine::Transform> ticket;

    void onPress() override;

    static void contract(const TicketsBooth& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("ticket", &TicketsBooth::ticket);
    }
};

} // namespace park
