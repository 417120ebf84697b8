#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace park {

// Names the panel of buttons that the mini-games switch on before they leave their scene.
class GamePlayButtonStatus final : public engine::Behaviour {
    ENGINE_COMPONENT(GamePlayButtonStatus, engine::Behaviour)

    engine::Ref<engine::SceneObject> buttonPanel;

    // It looks nothing up in its scene.
    static void contract(const GamePlayButtonStatus&, engine::SceneContract&) {}

    template <class V>
    static void describe(V& v) {
        v("buttonPanel", &GamePlayButtonStatus::buttonPanel);
    }
};

} // namespace park
