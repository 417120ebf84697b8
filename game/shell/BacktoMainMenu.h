#pragma once

#include "engine/core/Component.h"

namespace park {

// Back to the main menu from a button on the same object: the scene is saved first when it has
// a saver.
class BacktoMainMenu : public engine::Behaviour {
    ENGINE_COMPONENT(BacktoMainMenu, engine::Behaviour)

    void LoadMainMenu();

    void onStart() override;

    static void contract(const BacktoMainMenu& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}
};

} // namespace park
