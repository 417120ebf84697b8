/*
 * Turns the engine's outlines and transforms into Box2D shapes and angles, and tests two placed
 * shapes for contact. Polygons are examined before they reach the library, since it asserts on
 * degenerate ones, and a circle takes the place of one that fails.
 */
#include "engine/physics/detail/Box2d.h"

#include <algorithm>
#include <numbers>

namespace engine::physics {
namespace {

// The library welds polygon points closer than half its slop and needs an area; keep well
// clear of both.
bool acceptablePolygon(const ColliderOutline& o) {
    if (o.count < 3 || o.count > b2_maxPolygonVertices) return false;
    for (int i = 0; i < o.count; ++i) {
        const vec2 p = o.points[static_cast<std::size_t>(i)];
        if (!finite(p)) return false;
        for (int j = 0; j < i; ++j) {
            const vec2 d = p - o.points[static_cast<std::size_t>(j)];
            if (glm::dot(d, d) < b2_linearSlop * b2_linearSlop) return false;
        }
    }
    const glm::dvec2 s(o.points[0]);
    double area = 0.0;
    double reach2 = 0.0;
    for (int i = 1; i < o.count; ++i) {
        const glm::dvec2 d = glm::dvec2(o.points[static_cast<std::size_t>(i)]) - s;
        reach2 = std::max(reach2, glm::dot(d, d));
    }
    for (int i = 1; i + 1 < o.count; ++i) {
        const glm::dvec2 e1 = glm::dvec2(o.points[static_cast<std::size_t>(i)]) - s;
        const glm::dvec2 e2 = glm::dvec2(o.points[static_cast<std::size_t>(i + 1)]) - s;
        // Signed triangles fanned out from point 0, in doubles: a unit square gives 0.5 + 0.5 = 1.
        // Clockwise points give a negative sum, hence the abs below.
        area += 0.5 * (e1.x * e2.y - e1.y * e2.x);
    }
    // The library sums the area in floats: a sliver whose area is lost to their rounding
    // (some 1e-7 of the squared length) stops it.
    return std::abs(area) > 1e-5 && std::abs(area) > 1e-6 * reach2;
}

} // namespace

bool withinReach(const ColliderOutline& o) {
    auto near = [](vec2 p) { return std::abs(p.x) <= kMaxReach && std::abs(p.y) <= kMaxReach; };
    if (o.circle) return near(o.centre) && o.radius <= kMaxReach;
    return std::all_of(o.points.begin(), o.points.begin() + o.count, near);
}

Pose poseOf(const glm::mat4& m) {
    Pose p;
    p.position = vec2(m[3]);
    const vec2 x(m[0]);
    const vec2 y(m[1]);
    if (glm::dot(x, x) > 1e-24f) {
        p.angle = std::atan2(x.y, x.x);
    } else if (glm::dot(y, y) > 1e-24f) {
        // With the x axis scaled to nothing, the y axis less a quarter turn gives the same angle:
        // y = (-1, 0) is pi, less pi/2 is pi/2. With both gone the angle stays 0.
        p.angle = std::atan2(y.y, y.x) - std::numbers::pi_v<float> * 0.5f;
    }
    return p;
}

float angleNear(float angle, float near) {
    // For example -3.1 near 3.1: the difference -6.2 leaves a remainder of about 0.083, so the
    // result is about 3.183.
    return near + std::remainder(angle - near, 2.0f * std::numbers::pi_v<float>);
}

// The result points into this buffer, so it lasts only until the next call or the buffer's end.
const b2Shape* ShapeBuffer::shape(const ColliderOutline& o) {
    if (!o.circle) {
        if (acceptablePolygon(o)) {
            b2Vec2 points[b2_maxPolygonVertices];
            for (int i = 0; i < o.count; ++i)
                points[i] = toB2(o.points[static_cast<std::size_t>(i)]);
            polygon.Set(points, o.count);
            return &polygon;
        }
        const Bounds2D b = o.bounds();
        circle.m_p = toB2(b.center());
        circle.m_radius = std::max(glm::length(b.extents()), ColliderOutline::kMinSize * 0.5f);
        return &circle;
    }
    circle.m_p = toB2(o.centre);
    circle.m_radius = o.radius;
    return &circle;
}

bool touches(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
    b2DistanceInput input;
    input.proxyA.Set(&a, 0);
    input.proxyB.Set(&b, 0);
    // Only polygons lose their radius, which is the skin; a circle is a point plus its radius and
    // needs it.
    if (a.GetType() == b2Shape::e_polygon) input.proxyA.m_radius = 0.0f;
    if (b.GetType() == b2Shape::e_polygon) input.proxyB.m_radius = 0.0f;
    input.transformA = xa;
    input.transformB = xb;
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // Overlapping shapes report a distance of 0; the small margin absorbs float rounding for
    // shapes that just touch.
    return output.distance < 10.0f * b2_epsilon;
}

} // namespace engine::physics
