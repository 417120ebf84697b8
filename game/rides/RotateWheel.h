#pragma once

#include "engine/core/Component.h"

namespace park {

// The Ferris wheel at the boarding view: a press turns it by one cabin (60°) in a second, the
// cabins turning back so that they stay upright, and only the cabin at the boarding place
// reacts to the player.
class RotateWheel : public engine::Behaviour {
    ENGINE_COMPONENT(RotateWheel, engine::Behaviour)

    static constexpr int kCabins = 6;

    float wheelRotate = 0;
    float cabinRotate = 0;
    // The cabin at the boarding place.
    int i = 0;

    void onCreate() override;
    void onAfterUpdate() override;
    void onPress() override;

    static void contract(const RotateWheel& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}

private:
    void turned();
};

} // namespace park
