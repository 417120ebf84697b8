/*
 * Forwards static calls to the current world's physics module. The module is looked up on each
 * call and no state is kept here, so a change of world needs no care. Queries without a module
 * come back empty, and the single-result queries take the front of the full list.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Without a world, or before any collider was enabled, there is nothing to find.
PhysicsWorld* physicsWorld() {
    return World::exists() ? World::current().findModule<PhysicsWorld>() : nullptr;
}

} // namespace

std::vector<Collider*> Physics::overlapCircle(vec2 centre, float radius, std::uint32_t mask) {
    PhysicsWorld* p = physicsWorld();
    return p ? p->overlapCircle(centre, radius, mask) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::overlapBox(vec2 centre, vec2 size, float angle,
                                           std::uint32_t mask) {
    PhysicsWorld* p = physicsWorld();
    return p ? p->overlapBox(centre, size, angle, mask) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::overlapPointAll(vec2 point, std::uint32_t mask) {
    PhysicsWorld* p = physicsWorld();
    return p ? p->overlapPointAll(point, mask) : std::vector<Collider*>{};
}

Collider* Physics::overlapPoint(vec2 point, std::uint32_t mask) {
    auto all = overlapPointAll(point, mask);
    // The whole list is built first, so this costs no less than overlapPointAll.
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit> Physics::raycastAll(vec2 origin, vec2 direction, float distance,
                                            std::uint32_t mask) {
    PhysicsWorld* p = physicsWorld();
    return p ? p->raycastAll(origin, direction, distance, mask) : std::vector<RaycastHit>{};
}

std::optional<RaycastHit> Physics::raycast(vec2 origin, vec2 direction, float distance,
                                           std::uint32_t mask) {
    auto all = raycastAll(origin, direction, distance, mask);
    // Correct only while raycastAll keeps its nearest-first order.
    if (all.empty()) return std::nullopt;
    return all.front();
}

vec2 Physics::gravity() {
    PhysicsWorld* p = physicsWorld();
    // The same value gravity starts with, so callers read one answer before and after the module
    // exists.
    return p ? p->gravity() : vec2(0.0f, -9.81f);
}

void Physics::setGravity(vec2 gravity) {
    // Without a world the value is dropped, not kept for a later one.
    if (World::exists()) World::current().module<PhysicsWorld>().setGravity(gravity);
}

} // namespace engine
