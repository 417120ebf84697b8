/*
 * Answers overlap and ray queries from the simulation's current state. Each query refuses input
 * that is not a number and syncs moved objects before it looks. Overlaps take candidates by
 * bounding box, keep those on a layer in the mask that pass an exact test, and sort them by
 * serial_, so that the order does not depend on the simulation's tree. Circles and boxes without
 * size fall back to the point test; raycastAll starts with that test too, and gets its sync from
 * it.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine {

using physics::colliderOf;
using physics::finite;
using physics::toB2;
using physics::toVec;

namespace {

// A ray without an end is cast this far; hit points keep their precision relative to their
// own distance, so the length costs nothing near the origin.
constexpr float kEndlessRay = 1.0e6f;

// A layer outside 0 to kCount - 1 matches no mask and is turned away before Layers::mask is asked
// about it.
bool onLayer(const Collider& c, std::uint32_t mask) {
    const int layer = c.object().layer();
    return layer >= 0 && layer < Layers::kCount && (Layers::mask(layer) & mask) != 0;
}

// Every fixture whose box meets `box`, for an exact test.
template <class F>
void forEachNear(const b2World& sim, const b2AABB& box, F&& f) {
    struct Query final : b2QueryCallback {
        F* f;
        bool ReportFixture(b2Fixture* fixture) override {
            (*f)(*fixture);
            // True keeps the query going; false would end it at this fixture.
            return true;
        }
    } query;
    query.f = &f;
    sim.QueryAABB(&query, box);
}

b2AABB boxAround(vec2 centre, vec2 half) {
    b2AABB box;
    box.lowerBound = toB2(centre - half);
    box.upperBound = toB2(centre + half);
    return box;
}

} // namespace

std::vector<Collider*> PhysicsWorld::overlapPointAll(vec2 point, std::uint32_t mask) {
    std::vector<Collider*> out;
    if (!finite(point)) return out;
    sync();
    const b2Vec2 p = toB2(point);
    // The small box only finds candidates; TestPoint makes the decision.
    forEachNear(impl_->sim, boxAround(point, vec2(1e-4f)), [&](b2Fixture& f) {
        Collider* c = colliderOf(&f);
        if (onLayer(*c, mask) && f.TestPoint(p)) out.push_back(c);
    });
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
    return out;
}

namespace {

// The shape is already in world coordinates, hence the identity transform, while each fixture is
// tested under its own body's transform. Callers must sync first and sort the result.
template <class Shape>
std::vector<Collider*> overlapShape(const b2World& sim, const Shape& shape, std::uint32_t mask) {
    std::vector<Collider*> out;
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    forEachNear(sim, box, [&](b2Fixture& f) {
        Collider* c = colliderOf(&f);
        if (onLayer(*c, mask) &&
            physics::touches(shape, identity, *f.GetShape(), f.GetBody()->GetTransform()))
            out.push_back(c);
    });
    return out;
}

} // namespace

std::vector<Collider*> PhysicsWorld::overlapCircle(vec2 centre, float radius, std::uint32_t mask) {
    if (!finite(centre) || !finite(radius)) return {};
    // Returns before sync because overlapPointAll does its own.
    if (radius <= 0.0f) return overlapPointAll(centre, mask);
    sync();
    b2CircleShape circle;
    circle.m_p = toB2(centre);
    circle.m_radius = radius;
    auto out = overlapShape(impl_->sim, circle, mask);
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
    return out;
}

std::vector<Collider*> PhysicsWorld::overlapBox(vec2 centre, vec2 size, float angle,
                                                std::uint32_t mask) {
    if (!finite(centre) || !finite(size) || !finite(angle)) return {};
    if (size.x <= 0.0f && size.y <= 0.0f) return overlapPointAll(centre, mask);
    sync();
    // A box with just one side at zero or below stays a box, but a thin one: size (2, 0) gives
    // half extents (1, kMinSize / 2), so the polygon never collapses to a line.
    const vec2 half = glm::max(size * 0.5f, vec2(ColliderOutline::kMinSize * 0.5f));
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y, toB2(centre), glm::radians(angle));
    auto out = overlapShape(impl_->sim, box, mask);
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
    return out;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(vec2 origin, vec2 direction, float distance,
                                                 std::uint32_t mask) {
    std::vector<RaycastHit> hits;
    // An infinite distance is allowed, so only NaN is refused here. With a zero direction or a
    // distance of zero or less, the colliders containing the origin are still reported, but
    // nothing is cast.
    if (!finite(origin) || !finite(direction) || std::isnan(distance)) return hits;
    const float length = glm::length(direction);
    const vec2 dir = length > 0.0f ? direction / length : vec2(0.0f);
    // What contains the origin is hit at once, facing back along the ray.
    for (Collider* c : overlapPointAll(origin, mask))
        hits.push_back(RaycastHit{c, origin, -dir, 0.0f, 0.0f});
    const bool endless = std::isinf(distance) && distance > 0.0f;
    const float reach = endless ? kEndlessRay : distance;
    const b2Vec2 p1 = toB2(origin);
    const b2Vec2 p2 = toB2(origin + dir * reach);
    // The last test catches a ray that rounds away, since the library does not accept one without
    // length: from x = 1000000 floats are 0.0625 apart, so a reach of 0.01 leaves p2 equal to p1.
    if (length > 0.0f && reach > 0.0f && (p2 - p1).LengthSquared() > 0.0f) {
        struct Cast final : b2RayCastCallback {
            std::vector<RaycastHit>* hits;
            std::uint32_t mask;
            float reach;
            bool endless;
            std::size_t inside;
            float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                                float fraction) override {
                Collider* c = colliderOf(f);
                // -1 tells the library to pass over this fixture and leave the ray's length as it
                // is.
                if (!onLayer(*c, mask)) return -1.0f;
                // The first `inside` hits are the colliders that contain the origin; they are not
                // reported a second time.
                for (std::size_t i = 0; i < inside; ++i)
                    if ((*hits)[i].collider == c) return 1.0f;
                // The fraction runs along p1 to p2, so 0.25 of a reach of 8 is a distance of 2. An
                // endless ray has no meaningful fraction and reports 0.
                hits->push_back(RaycastHit{c, toVec(point), toVec(normal), fraction * reach,
                                           endless ? 0.0f : fraction});
                return 1.0f; // all of them, not only the nearest
            }
        } cast;
        cast.hits = &hits;
        cast.mask = mask;
        cast.reach = reach;
        cast.endless = endless;
        cast.inside = hits.size();
        impl_->sim.RayCast(&cast, p1, p2);
    }
    // The library reports fixtures in no particular order. Equal distances, such as the zeros of
    // all colliders around the origin, are ordered by serial_.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->serial_ < b.collider->serial_;
    });
    return hits;
}

} // namespace engine
