#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace park {

// The whack-a-face spawner: every second one of its two targets (child 0 the happy face,
// child 1 the bomb, either way round) pops up at one of eight holes, until the game ends.
class HammerHit : public engine::Behaviour {
    ENGINE_COMPONENT(HammerHit, engine::Behaviour)

    static constexpr int kHoles = 8;
    static constexpr float kCycleSeconds = 1.0f;
    // Where each kind stands in each hole, in the spawner's frame: the two pictures sit
    // differently on their pivots, so each has its own place in the same hole.
    static constexpr std::array<engine::vec2, kHoles> kFirstPlaces{{
        {-2.6f, 0.53f},
        {-0.02f, 0.84f},
        {-0.95f, -0.34f},
        {1.24f, -0.29f},
        {2.78f, 0.65f},
        {1.85f, 1.78f},
        {-0.33f, 2.21f},
        {-2.41f, 1.71f},
    }};
    static constexpr std::array<engine::vec2, kHoles> kSecondPlaces{{
        {-2.24f, 0.68f},
        {0.33f, 1.11f},
        {-0.59f, -0.2f},
        {1.6f, -0.2f},
        {3.1f, 0.81f},
        {2.161f, 1.914f},
        {-0.01f, 2.31f},
        {-2.07f, 1.82f},
    }};

    // 0 while targets keep appearing, 1 once the game has ended.
    static inline int i = 0;

    int randomNumber = 0;              // the hole, 1..8
    int randomNumberForbombOrFace = 0; // 1: child 0 shows, 2: child 1 shows

    void onStart() override;

    // One appearance: a fresh target at a hole chosen at random.
    void ShowTarget();

    static void resetStatics() { i = 0; }
    static void contract(const HammerHit& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}

private:
    engine::Routine appear();
};

} // namespace park
