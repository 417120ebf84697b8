#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/interaction/PlacingObjectData.h"

namespace park {

// The slide going right: a character seated at its top, on its drop area, slides down to the
// ground.
class Slide : public engine::Behaviour {
    ENGINE_COMPONENT(Slide, engine::Behaviour)

    void OnSlide(engine::Transform& parent1);

    void onEnable() override;
    void onDisable() override;

    static void contract(const Slide& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}

private:
    engine::Ref<PlacingObjectData> area_;
};

} // namespace park
