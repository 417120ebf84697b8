#pragma once

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box in world units. An empty box (min above max) grows from its first point.
struct Bounds {
    vec3 min{1.0f};
    vec3 max{-1.0f};

    static Bounds fromMinMax(vec3 lo, vec3 hi) { return {lo, hi}; }

    bool empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    vec3 center() const { return (min + max) * 0.5f; }
    vec3 size() const { return empty() ? vec3(0.0f) : max - min; }
    vec3 extents() const { return size() * 0.5f; }

    void encapsulate(vec3 p) {
        if (empty()) {
            min = max = p;
            return;
        }
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    // Whether the point lies inside in x and y (the box seen from the camera).
    bool contains2D(vec2 p) const {
        return !empty() && p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

} // namespace engine
