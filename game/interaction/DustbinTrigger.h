#pragma once

#include "engine/core/Component.h"

namespace park {

// A bin that swallows the plates and glasses that enter its trigger.
class DustbinTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(DustbinTrigger, engine::Behaviour)

    void onTriggerBegin(engine::Collider& other) override;

    static void contract(const DustbinTrigger& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}
};

} // namespace park
