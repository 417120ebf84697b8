#include "engine/physics/ColliderOutline.h"

#include <cmath>

namespace engine {

ColliderOutline ColliderOutline::box(vec2 centre, vec2 u, vec2 v) {
    constexpr float minHalf = kMinSize * 0.5f;
    const float lu = glm::length(u);
    if (!(lu >= minHalf)) {
        const float lv = glm::length(v);
        const vec2 dir = lu > 1e-20f ? u / lu : lv > 1e-20f ? vec2(v.y, -v.x) / lv : vec2(1, 0);
        u = dir * minHalf;
    }
    const vec2 uDir = glm::normalize(u);
    const vec2 across(-uDir.y, uDir.x);
    const float thickness = glm::dot(v, across);
    if (!(std::abs(thickness) >= minHalf))
        v += across * ((thickness < 0.0f ? -minHalf : minHalf) - thickness);
    ColliderOutline o;
    o.count = 4;
    o.points = {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
    o.centre = centre;
    return o;
}

ColliderOutline ColliderOutline::disc(vec2 centre, float radius) {
    ColliderOutline o;
    o.circle = true;
    o.centre = centre;
    o.radius = radius >= kMinSize * 0.5f ? radius : kMinSize * 0.5f;
    return o;
}

Bounds ColliderOutline::bounds() const {
    if (circle) return Bounds(centre, vec2(radius * 2.0f));
    if (count == 0) return Bounds();
    Bounds b = Bounds::fromMinMax(points[0], points[0]);
    for (int i = 1; i < count; ++i)
        b.encapsulate(points[static_cast<std::size_t>(i)]);
    return b;
}

bool ColliderOutline::contains(vec2 p) const {
    if (circle) {
        const vec2 d = p - centre;
        return glm::dot(d, d) <= radius * radius;
    }
    // Convex: inside when the point is on the same side of every edge, whichever the winding.
    bool anyLeft = false, anyRight = false;
    for (int i = 0; i < count; ++i) {
        const vec2 a = points[static_cast<std::size_t>(i)];
        const vec2 b = points[static_cast<std::size_t>((i + 1) % count)];
        const vec2 e = b - a, d = p - a;
        const float cross = e.x * d.y - e.y * d.x;
        const float tol = 1e-6f * glm::dot(e, e);
        if (cross > tol) anyLeft = true;
        if (cross < -tol) anyRight = true;
    }
    return count > 0 && !(anyLeft && anyRight);
}

ColliderOutline ColliderOutline::relativeTo(vec2 origin, float angle) const {
    const float c = std::cos(angle), s = std::sin(angle);
    auto local = [&](vec2 p) {
        const vec2 d = p - origin;
        return vec2(c * d.x + s * d.y, -s * d.x + c * d.y);
    };
    ColliderOutline out = *this;
    out.centre = local(centre);
    for (int i = 0; i < count; ++i)
        out.points[static_cast<std::size_t>(i)] = local(points[static_cast<std::size_t>(i)]);
    return out;
}

bool ColliderOutline::sameAs(const ColliderOutline& other) const {
    // Float noise from turning an unchanged shape back and forth is not a change.
    auto near = [](vec2 a, vec2 b) {
        const vec2 d = glm::abs(a - b);
        const float tol = 1e-5f + 1e-6f * std::max(glm::length(a), glm::length(b));
        return d.x <= tol && d.y <= tol;
    };
    if (circle != other.circle || count != other.count) return false;
    if (circle) return near(centre, other.centre) && std::abs(radius - other.radius) <= 1e-5f;
    for (int i = 0; i < count; ++i)
        if (!near(points[static_cast<std::size_t>(i)], other.points[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

} // namespace engine
