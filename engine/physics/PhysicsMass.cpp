#include <algorithm>

#include <glm/gtc/constants.hpp>

#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Area, centroid and polar moment about the centroid of an outline, in double precision: the
// library's own sums lose the moment of a small shape far from its body's origin, and then
// stop the program on a check.
struct AreaMoment {
    double area = 0.0;
    glm::dvec2 centroid{0.0};
    double moment = 0.0; // about the centroid, per unit density
};

AreaMoment measure(const ColliderOutline& o) {
    AreaMoment m;
    if (o.circle) {
        const double r = o.radius;
        m.area = glm::pi<double>() * r * r;
        m.centroid = glm::dvec2(o.centre);
        m.moment = 0.5 * m.area * r * r;
        return m;
    }
    if (o.count < 3) return m;
    // Triangles fanned from the first point, moments taken about it.
    const glm::dvec2 s(o.points[0]);
    glm::dvec2 c(0.0);
    double inertia = 0.0;
    for (int i = 1; i + 1 < o.count; ++i) {
        const glm::dvec2 e1 = glm::dvec2(o.points[static_cast<std::size_t>(i)]) - s;
        const glm::dvec2 e2 = glm::dvec2(o.points[static_cast<std::size_t>(i + 1)]) - s;
        const double d = e1.x * e2.y - e1.y * e2.x;
        const double tri = 0.5 * d;
        m.area += tri;
        c += tri * (e1 + e2) / 3.0;
        const double ix = e1.x * e1.x + e2.x * e1.x + e2.x * e2.x;
        const double iy = e1.y * e1.y + e2.y * e1.y + e2.y * e2.y;
        inertia += (0.25 / 3.0) * d * (ix + iy);
    }
    if (std::abs(m.area) < 1e-300) return AreaMoment{};
    c /= m.area;
    if (m.area < 0.0) { // wound the other way (a mirrored object)
        m.area = -m.area;
        inertia = -inertia;
    }
    m.centroid = s + c;
    m.moment = inertia - m.area * glm::dot(c, c);
    return m;
}

} // namespace

void PhysicsWorld::applyMass(RigidBody& b) {
    b2Body& body = *b.body_;
    if (body.GetType() != b2_dynamicBody) return;
    double area = 0.0;
    glm::dvec2 centroid(0.0);
    std::vector<AreaMoment> parts;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        parts.push_back(measure(physics::colliderOf(f)->built_));
        area += parts.back().area;
        centroid += parts.back().area * parts.back().centroid;
    }
    b2MassData data;
    data.mass = b.mass_;
    data.center = b2Vec2(0.0f, 0.0f);
    data.I = 0.0f;
    if (area > 0.0) {
        centroid /= area;
        double moment = 0.0;
        for (const AreaMoment& p : parts)
            moment += p.moment + p.area * glm::dot(p.centroid - centroid, p.centroid - centroid);
        const float mass = data.mass;
        const float perArea = static_cast<float>(mass / area);
        data.center = b2Vec2(static_cast<float>(centroid.x), static_cast<float>(centroid.y));
        // The library takes the moment about the body origin and subtracts m·|c|² in floats;
        // keep the moment about the centre well above that subtraction's rounding.
        const float shift = mass * b2Dot(data.center, data.center);
        const float own =
            std::max(static_cast<float>(moment) * perArea, 1e-5f * shift + 1e-9f * mass);
        data.I = shift + own;
    }
    body.SetMassData(&data);
}

} // namespace engine
