#pragma once

#include "engine/core/Component.h"

namespace park {

// The back button to the park square: pressed, it saves the pool party or the dress-up booth
// and, a second later, goes home through the loading screen.
class GoBackMainScene : public engine::Behaviour {
    ENGINE_COMPONENT(GoBackMainScene, engine::Behaviour)

    void onPress() override;

    static void contract(const GoBackMainScene& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}

private:
    void next();
};

} // namespace park
