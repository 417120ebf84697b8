#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace park {

// Deals the match-card table: the objects are shuffled and put one on each authored point.
class RandomizePosition : public engine::Behaviour {
    ENGINE_COMPONENT(RandomizePosition, engine::Behaviour)

    std::vector<engine::Ref<engine::SceneObject>> toys;
    std::vector<float> positionX; // one point per object
    std::vector<float> positionY;

    void onCreate() override;

    // Shuffles `toys` in place (each order equally likely) and moves them to the points.
    void deal();

    static void contract(const RandomizePosition& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("toys", &RandomizePosition::toys);
        v("positionX", &RandomizePosition::positionX);
        v("positionY", &RandomizePosition::positionY);
    }
};

} // namespace park
