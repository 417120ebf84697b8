#pragma once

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

} // namespace engine
