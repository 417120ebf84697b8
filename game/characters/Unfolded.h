#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace park {

class PlacingObjectData;

// On a drop area where cloths hang: a cloth that has slid onto one of its points unfolds.
class Unfolded : public engine::Behaviour {
    ENGINE_COMPONENT(Unfolded, engine::Behaviour)

    // The area's placed event: opens the cloth now on `parent1`.
    void StartEffect(engine::Transform& parent1);

    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    static void contract(const Unfolded& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}

private:
    // Listens to the area on this object, once; an area added after this component is found
    // when it starts.
    void listen();

    engine::Ref<PlacingObjectData> area_;
};

} // namespace park
