#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace park {

// The trigger under the burger game's play field: whatever falls into it is removed. Its object
// ("Obj Destroyer") also times the win celebration.
class ObjDestroyer : public engine::Behaviour {
    ENGINE_COMPONENT(ObjDestroyer, engine::Behaviour)

    static constexpr const char* kName = "Obj Destroyer";

    void onTriggerBegin(engine::Collider& other) override;

    static void contract(const ObjDestroyer& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}
};

} // namespace park
