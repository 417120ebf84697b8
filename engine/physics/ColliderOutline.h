#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"

namespace engine {

// A collider's shape in one frame of reference (world space for queries and bounds): a convex
// polygon of up to kMaxPoints corners, or a circle.
struct ColliderOutline {
    static constexpr int kMaxPoints = 8;
    // The smallest size a collider takes, in world units: a zero-sized shape has no inside and
    // the simulation cannot handle it, so sizes below this are raised to it.
    static constexpr float kMinSize = 0.01f;

    bool circle = false;
    int count = 0;
    std::array<vec2, kMaxPoints> points{};
    vec2 centre{0.0f};
    float radius = 0.0f;

    // A box of half-edges `u` and `v` around `centre`, each raised to at least half the
    // smallest size (a flat or degenerate box has no inside).
    static ColliderOutline box(vec2 centre, vec2 u, vec2 v);
    static ColliderOutline disc(vec2 centre, float radius);
    // The convex hull of up to kMaxPoints points; too flat a hull becomes the smallest box
    // around them.
    static ColliderOutline hull(const vec2* points, int count);

    Bounds2D bounds() const;
    // Inside or on the edge.
    bool contains(vec2 p) const;
    // The same outline seen from a frame at `origin` turned by `angle` radians.
    ColliderOutline relativeTo(vec2 origin, float angle) const;
    bool sameAs(const ColliderOutline& other) const;
};

} // namespace engine
