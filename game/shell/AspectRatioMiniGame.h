#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace park {

// Fixes the view of its camera to 3:2, whatever the screen's shape.
class AspectRatioMiniGame : public engine::Behaviour {
    ENGINE_COMPONENT(AspectRatioMiniGame, engine::Behaviour)

    engine::Ref<engine::Camera> cam;

    void onStart() override;

    static void contract(const AspectRatioMiniGame& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("cam", &AspectRatioMiniGame::cam);
    }
};

} // namespace park
