#pragma once

#include "engine/core/Component.h"

namespace park {

// A scene that shows no banner: hides it when the scene starts.
class SelectionScene : public engine::Behaviour {
    ENGINE_COMPONENT(SelectionScene, engine::Behaviour)

    void onStart() override;

    static void contract(const SelectionScene& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}
};

} // namespace park
