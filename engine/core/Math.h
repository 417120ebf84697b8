#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

// Euler angles are in degrees and apply z first, then x, then y (so a 2D sprite's turn is z
// and a flip is y). Angles read back lie in [0, 360).
quat quatFromEuler(vec3 degrees);
vec3 eulerFromQuat(quat q);

// The angle in [0, 360) equal to `degrees`.
float normalizeAngle(float degrees);

// a + b held to the int range, for orders and counts that must not wrap past the largest int.
constexpr int addClamped(int a, std::int64_t b) {
    const std::int64_t sum = std::clamp<std::int64_t>(
        std::int64_t{a} + std::clamp<std::int64_t>(b, std::numeric_limits<int>::min() * 2LL,
                                                   std::numeric_limits<int>::max() * 2LL),
        std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return static_cast<int>(sum);
}

} // namespace engine
