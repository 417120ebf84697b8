#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace park {

// On a drop area where cloths hang: a cloth that has slid onto one of its points unfolds.
class Unfolded : public engine::Behaviour {
    ENGINE_COMPONENT(Unfolded, engine::Behaviour)

    void StartEffect(engine::Transform& parent1);

    void onEnable() override;
    void onDisable() override;

    static void contract(const Unfolded& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}
};

} // namespace park
