#pragma once

#include "engine/core/Component.h"

namespace park {

// The hammer-hit stall's entry: pressed, it opens the hammer-hit game, or offers its purchase
// while it is still locked behind its price.
class HammerHitButton : public engine::Behaviour {
    ENGINE_COMPONENT(HammerHitButton, engine::Behaviour)

    static constexpr int kHammerHitScene = 2;

    void onPress() override;

    // Also refuses a lock that switches the entry's own collider off while it is locked.
    static void contract(const HammerHitButton& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}
};

} // namespace park
