/*
 * Converts between Euler degrees and quaternions and wraps angles. The formulas in eulerFromQuat
 * are those of the product qy * qx * qz, so the order in quatFromEuler cannot change without them.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine {

quat quatFromEuler(vec3 degrees) {
    vec3 r = glm::radians(degrees);
    quat qx = glm::angleAxis(r.x, vec3(1, 0, 0));
    quat qy = glm::angleAxis(r.y, vec3(0, 1, 0));
    quat qz = glm::angleAxis(r.z, vec3(0, 0, 1));
    return qy * qx * qz;
}

float normalizeAngle(float degrees) {
    // fmod keeps the sign of its input: 725 gives 5, but -90 stays -90 and needs a full turn added
    // to become 270.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // Values that round to 360 read as 0.
    if (a >= 359.9999f) a = 0.0f;
    return a;
}

vec3 eulerFromQuat(quat q) {
    q = glm::normalize(q);
    const float w = q.w, x = q.x, y = q.y, z = q.z;
    float sx = 2.0f * (w * x - y * z);
    // Rounding can push this just past 1, where asin would give NaN.
    sx = glm::clamp(sx, -1.0f, 1.0f);
    float ax, ay, az;
    // This close to ±90° both arguments of the usual atan2 calls for y and z approach 0, and their
    // result would be noise.
    if (std::abs(sx) > 0.99999f) {
        // Gimbal lock: x is ±90°, fold the whole turn into y.
        ax = std::copysign(glm::half_pi<float>(), sx);
        ay = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z));
        az = 0.0f;
    } else {
        ax = std::asin(sx);
        ay = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        az = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    }
    return {normalizeAngle(glm::degrees(ax)), normalizeAngle(glm::degrees(ay)),
            normalizeAngle(glm::degrees(az))};
}

} // namespace engine
