#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A convex shape through 3 to 8 points (local units, around the offset); points that make a
// dent are left out, as the shape is their convex hull.
class PolygonCollider : public Collider {
    ENGINE_COMPONENT(PolygonCollider, Collider)

    const std::vector<vec2>& points() const { return points_; }
    void setPoints(std::vector<vec2> points);

    ColliderOutline outline(const glm::mat4& localToWorld) const override;

    template <class V>
    static void describe(V& v) {
        v("points", &PolygonCollider::points_, ranges::position);
    }

private:
    bool checkPoints() const;

    std::vector<vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace engine
