#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;

// Where a ray meets a collider. A ray that starts inside a collider hits it at its origin, at
// distance 0, with the normal facing back along the ray.
struct RaycastHit {
    Collider* collider = nullptr;
    vec2 point{0.0f};
    vec2 normal{0.0f};  // unit length, away from the collider
    float distance = 0; // from the origin, world units
    float fraction = 0; // distance over the ray's length; 0 for a ray without an end
};

} // namespace engine
