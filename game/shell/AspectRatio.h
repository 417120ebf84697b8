#pragma once

#include "engine/core/Component.h"

namespace park {

// Fixes the main camera's view to 3:2, whatever the screen's shape; the view is stretched over
// the screen.
class AspectRatio : public engine::Behaviour {
    ENGINE_COMPONENT(AspectRatio, engine::Behaviour)

    static constexpr float kAspect = 1.5f;

    void onStart() override;

    static void contract(const AspectRatio& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}
};

} // namespace park
