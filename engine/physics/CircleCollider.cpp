/*
 * Turns the radius and the object's matrix into a world-space disc, checking the radius both when
 * it is set and when the outline is built.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

void CircleCollider::setRadius(float radius) {
    radius_ = radius;
    clearBadSize();
    checkSize();
    shapeChanged();
}

bool CircleCollider::checkSize() const {
    if (radius_ > 0.0f) return true;
    reportBadSize(fmt::format("radius {}", radius_));
    return false;
}

ColliderOutline CircleCollider::outline(const glm::mat4& m) const {
    const float radius = checkSize() ? radius_ : 0.0f; // NaN too; the outline raises it
    const vec2 centre = vec2(m * vec4(offset(), 0.0f, 1.0f));
    // Column lengths are never negative, so a mirrored object keeps a positive radius.
    const float scale = std::max(glm::length(vec2(m[0])), glm::length(vec2(m[1])));
    return ColliderOutline::disc(centre, radius * scale);
}

} // namespace engine
