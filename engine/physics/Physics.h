#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Questions game code asks the current world's physics. Every query sees moved objects where
// they are now. Only enabled colliders on active objects are found, triggers included, and
// only on layers in `mask` (by default every layer but "Ignore Queries"). Lists of colliders
// come in a fixed order: the order in which the colliders first took part in physics. The
// pointers are good until the next object is destroyed.
class Physics {
public:
    static std::vector<Collider*> overlapCircle(vec2 centre, float radius,
                                                std::uint32_t mask = Layers::kDefaultQueryMask);
    // A box of `size` around `centre`, turned by `angle` degrees.
    static std::vector<Collider*> overlapBox(vec2 centre, vec2 size, float angle = 0.0f,
                                             std::uint32_t mask = Layers::kDefaultQueryMask);
    static std::vector<Collider*> overlapPointAll(vec2 point,
                                                  std::uint32_t mask = Layers::kDefaultQueryMask);
    // The first of overlapPointAll, or none.
    static Collider* overlapPoint(vec2 point, std::uint32_t mask = Layers::kDefaultQueryMask);
    // Every collider along the ray, nearest first (ties in the fixed order). A zero direction
    // or a distance of 0 gives the colliders that contain the origin.
    static std::vector<RaycastHit>
    raycastAll(vec2 origin, vec2 direction, float distance = std::numeric_limits<float>::infinity(),
               std::uint32_t mask = Layers::kDefaultQueryMask);
    // The nearest of raycastAll.
    static std::optional<RaycastHit>
    raycast(vec2 origin, vec2 direction, float distance = std::numeric_limits<float>::infinity(),
            std::uint32_t mask = Layers::kDefaultQueryMask);

    // World units per second squared; (0, -9.81) to start with.
    static vec2 gravity();
    static void setGravity(vec2 gravity);
};

} // namespace engine
