#pragma once

#include <cstdint>

namespace engine {

// The game's seeded random numbers: the same seed gives the same run.
class Random {
public:
    static constexpr std::uint64_t kDefaultSeed = 12345;

    static void seed(std::uint64_t seed);
    // An integer in [min, max); min when max <= min.
    static int range(int min, int max);
    // A float in [min, max], both ends included.
    static float range(float min, float max);
    // A float in [0, 1].
    static float value();
};

} // namespace engine
