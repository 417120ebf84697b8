/*
 * Draws numbers from one generator shared by the whole program, so a result depends on the seed
 * and on how many draws came before it. The integer and float functions advance the same state,
 * and adding a draw anywhere shifts those that follow. A reset callback puts the default seed
 * back.
 */
#include "engine/core/Random.h"

#include "engine/core/Statics.h"

namespace engine {
namespace {

// splitmix64 to seed, xoshiro128** to draw: small, fast and the same on every platform
// (the standard distributions are not).
struct Generator {
    std::uint32_t s[4] = {};

    void seed(std::uint64_t x) {
        for (auto& word : s) {
            x += 0x9e3779b97f4a7c15ull;
            std::uint64_t z = x;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
            word = static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
        }
    }

    // k must lie from 1 to 31, as a shift by 32 is undefined.
    static std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    std::uint32_t next() {
        const std::uint32_t result = rotl(s[1] * 5, 7) * 9;
        // Taken before s[1] changes below.
        const std::uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 11);
        return result;
    }
};

Generator& generator() {
    static Generator g = [] {
        Generator fresh;
        fresh.seed(Random::kDefaultSeed);
        return fresh;
    }();
    return g;
}

[[maybe_unused]] const bool registered =
    (statics::onReset("Random", [] { Random::seed(Random::kDefaultSeed); }), true);

} // namespace

void Random::seed(std::uint64_t seed) {
    generator().seed(seed);
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the distance from the lowest to the highest int does not fit in an
    // int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    // For a span of 10 the limit is 4294967290, so the six highest draws are thrown away and drawn
    // again.
    std::uint64_t r;
    do {
        r = generator().next();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float Random::value() {
    return static_cast<float>(static_cast<double>(generator().next()) / 4294967295.0);
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

} // namespace engine
