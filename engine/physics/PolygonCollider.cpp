/*
 * Turns a list of points into a collider outline by adding the offset, applying the object's
 * matrix and passing the result to ColliderOutline::hull.
 */
#include "engine/physics/PolygonCollider.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

void PolygonCollider::setPoints(std::vector<vec2> points) {
    points_ = std::move(points);
    clearBadSize();
    checkPoints();
    shapeChanged();
}

// A wrong count is only reported; outline carries on with the points it can use.
bool PolygonCollider::checkPoints() const {
    const auto n = static_cast<int>(points_.size());
    if (n >= 3 && n <= ColliderOutline::kMaxPoints) return true;
    reportBadSize(
        fmt::format("the number of points ({}, from 3 to {})", n, ColliderOutline::kMaxPoints));
    return false;
}

ColliderOutline PolygonCollider::outline(const glm::mat4& m) const {
    checkPoints();
    std::array<vec2, ColliderOutline::kMaxPoints> world{};
    // Points beyond kMaxPoints are ignored.
    const int n = std::min(static_cast<int>(points_.size()), ColliderOutline::kMaxPoints);
    for (int i = 0; i < n; ++i)
        world[static_cast<std::size_t>(i)] =
            vec2(m * vec4(points_[static_cast<std::size_t>(i)] + offset(), 0.0f, 1.0f));
    // With no points, the offset alone stands in, so hull gets at least one.
    if (n == 0) world[0] = vec2(m * vec4(offset(), 0.0f, 1.0f));
    return ColliderOutline::hull(world.data(), std::max(n, 1));
}

} // namespace engine
