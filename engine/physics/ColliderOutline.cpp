/*
 * Builds convex outlines and answers geometric questions about them. An outline is either a
 * circle, described by centre and radius, or a polygon made of the first count points. A disc
 * leaves count at 0, so loops over corners do nothing for it. The builders raise shapes that are
 * too small, and hull hands flat point sets to box for that.
 */
#include "engine/physics/ColliderOutline.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderOutline ColliderOutline::box(vec2 centre, vec2 u, vec2 v) {
    constexpr float minHalf = kMinSize * 0.5f;
    const float lu = glm::length(u);
    // Written as a negation so that a NaN length also lands here. A usable direction of u is kept;
    // failing that, one at right angles to v is taken, and the x axis when v has no length either.
    if (!(lu >= minHalf)) {
        const float lv = glm::length(v);
        const vec2 dir = lu > 1e-20f ? u / lu : lv > 1e-20f ? vec2(v.y, -v.x) / lv : vec2(1, 0);
        u = dir * minHalf;
    }
    const vec2 uDir = glm::normalize(u);
    const vec2 across(-uDir.y, uDir.x);
    const float thickness = glm::dot(v, across);
    // Only the part of v at right angles to u counts, so a sheared box keeps its slant. A
    // thickness of 0.002 gains 0.003 to reach 0.005; a negative one goes to -0.005, which keeps
    // the winding.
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
    // The comparison is false for NaN, which therefore also gives the smallest radius, 0.005.
    o.radius = radius >= kMinSize * 0.5f ? radius : kMinSize * 0.5f;
    return o;
}

ColliderOutline ColliderOutline::hull(const vec2* points, int count) {
    // Points past the eighth are ignored, as the arrays below have no room for them.
    count = std::min(count, kMaxPoints);
    std::array<vec2, kMaxPoints> sorted{};
    std::copy(points, points + count, sorted.begin());
    for (int i = 1; i < count; ++i) // by x, then y; at most eight points
        for (int j = i;
             j > 0 && (sorted[j].x < sorted[j - 1].x ||
                       (sorted[j].x == sorted[j - 1].x && sorted[j].y < sorted[j - 1].y));
             --j)
            std::swap(sorted[j], sorted[j - 1]);
    auto cross = [](vec2 o, vec2 a, vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    // Monotone chain: the lower then the upper half, counter-clockwise.
    std::array<vec2, 2 * kMaxPoints> h{};
    int k = 0;
    for (int i = 0; i < count; ++i) {
        // Zero or less means a right turn or a straight line, so the middle point goes: of (0,0),
        // (1,0), (2,0) only the ends stay.
        while (k >= 2 && cross(h[k - 2], h[k - 1], sorted[i]) <= 0.0f)
            --k;
        h[k++] = sorted[i];
    }
    // The way back starts at the second-last point, and lower stops it from removing corners of
    // the finished lower half.
    for (int i = count - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(h[k - 2], h[k - 1], sorted[i]) <= 0.0f)
            --k;
        h[k++] = sorted[i];
    }
    // The chain closes on its first point, so the last entry is a repeat and is not counted.
    const int n = std::max(k - 1, 0);
    ColliderOutline o;
    double area = 0.0;
    for (int i = 1; i + 1 < n; ++i)
        area += 0.5 * static_cast<double>(cross(h[0], h[i], h[i + 1]));
    // A sliver 2 by 0.00002 has an area of 0.00004, below the limit of 0.0001, and becomes a box 2
    // by 0.01 along the axes of the points' frame.
    if (n < 3 || area < static_cast<double>(kMinSize * kMinSize)) {
        Bounds2D b = count > 0 ? Bounds2D::fromMinMax(points[0], points[0]) : Bounds2D();
        for (int i = 1; i < count; ++i)
            b.encapsulate(points[i]);
        return box(b.center(), vec2(b.extents().x, 0.0f), vec2(0.0f, b.extents().y));
    }
    o.count = n;
    std::copy(h.begin(), h.begin() + n, o.points.begin());
    o.centre = o.bounds().center();
    return o;
}

Bounds2D ColliderOutline::bounds() const {
    if (circle) return Bounds2D(centre, vec2(radius * 2.0f));
    if (count == 0) return Bounds2D();
    Bounds2D b = Bounds2D::fromMinMax(points[0], points[0]);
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
        // The cross product is the distance from the edge's line times the edge length, so this
        // allows a distance of one millionth of the edge: 0.00001 for an edge of 10.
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
        // This turns by minus the angle: in a frame turned a quarter, an offset of (0, 1) becomes
        // (1, 0).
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
        // Largest coordinate, not length: a length of a huge point overflows to infinity.
        const vec2 m = glm::max(glm::abs(a), glm::abs(b));
        // At a coordinate of 100 the tolerance is 0.00011.
        const float tol = 1e-5f + 1e-6f * std::max(m.x, m.y);
        return d.x <= tol && d.y <= tol;
    };
    if (circle != other.circle || count != other.count) return false;
    if (circle) return near(centre, other.centre) && std::abs(radius - other.radius) <= 1e-5f;
    // Corners are compared by index, so the same polygon listed from another corner counts as
    // changed.
    for (int i = 0; i < count; ++i)
        if (!near(points[static_cast<std::size_t>(i)], other.points[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

} // namespace engine
