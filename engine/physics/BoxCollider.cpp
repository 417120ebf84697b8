/*
 * Turns a box's size and offset into an outline through a matrix, reporting a size that is not
 * positive on both axes.
 */
#include "engine/physics/BoxCollider.h"

#include <fmt/format.h>

namespace engine {

void BoxCollider::setSize(vec2 size) {
    size_ = size;
    clearBadSize();
    checkSize();
    shapeChanged();
}

bool BoxCollider::checkSize() const {
    // Written as "greater than zero" so that NaN fails as well.
    if (size_.x > 0.0f && size_.y > 0.0f) return true;
    reportBadSize(fmt::format("size ({}, {})", size_.x, size_.y));
    return false;
}

ColliderOutline BoxCollider::outline(const glm::mat4& m) const {
    vec2 half = size_ * 0.5f;
    if (!checkSize()) {
        // Raised to the smallest size by the outline; NaN counts as 0.
        if (!(half.x > 0.0f)) half.x = 0.0f;
        if (!(half.y > 0.0f)) half.y = 0.0f;
    }
    // The w of 1 applies the translation to the centre. The half axes use the matrix columns, so
    // they take only rotation and scale: width 3 scaled by 2 gives a half axis of length 3.
    const vec2 centre = vec2(m * vec4(offset(), 0.0f, 1.0f));
    return ColliderOutline::box(centre, vec2(m[0]) * half.x, vec2(m[1]) * half.y);
}

} // namespace engine
