#pragma once

#include "engine/core/Component.h"

namespace park {

// On an ingredient in flight: gone once the burger game is over.
class DestroyObjects : public engine::Behaviour {
    ENGINE_COMPONENT(DestroyObjects, engine::Behaviour)

    void onUpdate() override;

    static void contract(const DestroyObjects& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}
};

} // namespace park
