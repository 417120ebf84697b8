#pragma once

#include "engine/core/Component.h"

namespace park {

// A building of the park square: pressed, it saves the square and, a second later, goes
// through the loading screen to the scene its object's name stands for ("Rides",
// "PoolParty", "HitandWin", "Dress up").
class MainSceneSelection : public engine::Behaviour {
    ENGINE_COMPONENT(MainSceneSelection, engine::Behaviour)

    void onPress() override;
    // Into the building, whoever asks (its own press, or a button such as the one behind its
    // door).
    void Enter();

    static void contract(const MainSceneSelection& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}

private:
    void next();
    void next1();
    void next2();
    void next3();
};

} // namespace park
