/*
 * Keeps a rectangle as its lower and upper corners and derives centre, size and extents from them
 * when asked.
 */
#pragma once

#include <glm/common.hpp>

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned rectangle in world units, edges included.
struct Bounds2D {
    // The default is a single point at the origin, not an empty area: encapsulating (5, 5) gives a
    // box from (0, 0) to (5, 5).
    Bounds2D() = default;
    // Expects a size of zero or more, since the corners are not sorted here as they are in
    // fromMinMax().
    Bounds2D(vec2 center, vec2 size) : min_(center - size * 0.5f), max_(center + size * 0.5f) {}
    static Bounds2D fromMinMax(vec2 min, vec2 max) {
        Bounds2D b;
        b.min_ = glm::min(min, max);
        b.max_ = glm::max(min, max);
        return b;
    }

    vec2 min() const { return min_; }
    vec2 max() const { return max_; }
    vec2 center() const { return (min_ + max_) * 0.5f; }
    vec2 size() const { return max_ - min_; }
    vec2 extents() const { return size() * 0.5f; }

    bool contains(vec2 p) const {
        return p.x >= min_.x && p.x <= max_.x && p.y >= min_.y && p.y <= max_.y;
    }
    // Touching counts: spans 0 to 1 and 1 to 2 overlap.
    bool intersects(const Bounds2D& o) const {
        return min_.x <= o.max_.x && o.min_.x <= max_.x && min_.y <= o.max_.y && o.min_.y <= max_.y;
    }
    // Grows to take in `p`.
    void encapsulate(vec2 p) {
        min_ = glm::min(min_, p);
        max_ = glm::max(max_, p);
    }

private:
    vec2 min_{0.0f};
    vec2 max_{0.0f};
};

} // namespace engine
