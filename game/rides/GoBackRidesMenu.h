#pragma once

#include "engine/core/Component.h"

namespace park {

// The back button of a ride: pressed, it saves the scene when it has a saver and, a second
// later, goes back to the rides menu through the loading screen.
class GoBackRidesMenu : public engine::Behaviour {
    ENGINE_COMPONENT(GoBackRidesMenu, engine::Behaviour)

    void onPress() override;

    static void contract(const GoBackRidesMenu& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}

private:
    void next();
};

} // namespace park
