#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace park {

// On a scene's music object: the music of the latest scene that has one is kept across scene
// changes, so a scene without one goes on with what played before, and a scene with one
// replaces it.
class BGMusic final : public engine::Behaviour {
    ENGINE_COMPONENT(BGMusic, engine::Behaviour)

    static inline engine::Ref<engine::SceneObject> bg;
    static void resetStatics() { bg.reset(); }

    void onStart() override;

    static void contract(const BGMusic& self, engine::SceneContract& need);
};

} // namespace park
