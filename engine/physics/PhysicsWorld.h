#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Joint;
class RigidBody;

// The simulation of one world, made when the first collider or rigid body is enabled. Each
// physics step (0.02 s of game time, after the behaviours' onPhysicsStep) it brings moved
// objects into the simulation, steps it, lets bodies move their objects, then delivers the
// contact hooks that came up, never from inside the simulation.
//
// Only objects that moved cost anything: colliders and bodies watch their transforms, and the
// world's move listener queues them; the queue is worked off before every step and query.
// Colliders without a rigid body all sit on one static body, in world space.
//
// Contacts: a pair of colliders reports only when at least one of them has a rigid body.
// Pairs with a dynamic body come from the simulation's contacts; pairs of kinematic or static
// bodies with each other or with plain colliders, which the simulation does not touch, are
// kept by overlap tests after each step, in a broad phase of their own: only the candidate
// pairs of colliders that moved are tested. When a collider leaves physics (disabled, its object
// deactivated), its trigger pairs end after the next step; once a collider is destroyed its
// pairs just stop reporting. Rebuilding a collider for a new shape or a new body ends nothing
// that still touches.
class PhysicsWorld final : public WorldModule {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    void physicsStep(float dt) override;

    vec2 gravity() const;
    void setGravity(vec2 gravity);

    // Brings every moved object into the simulation; queries call it first.
    void sync();

    std::vector<Collider*> overlapCircle(vec2 centre, float radius, std::uint32_t mask);
    std::vector<Collider*> overlapBox(vec2 centre, vec2 size, float angle, std::uint32_t mask);
    std::vector<Collider*> overlapPointAll(vec2 point, std::uint32_t mask);
    std::vector<RaycastHit> raycastAll(vec2 origin, vec2 direction, float distance,
                                       std::uint32_t mask);

    // How many bodies the simulation holds (the shared static one included); for tests and
    // benchmarks of what an idle scene costs.
    int simulatedBodyCount() const;

private:
    friend class Collider;
    friend class RigidBody;
    friend class Joint;
    struct Impl;
    class Contacts;
    class OverlapPairs;

    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void queue(Collider& c);
    void addBody(RigidBody& b);
    void removeBody(RigidBody& b);
    void queue(RigidBody& b);
    void bodyTypeChanged(RigidBody& b);
    void applyMass(RigidBody& b);
    void addJoint(Joint& j);
    void removeJoint(Joint& j);
    void reconnect(Joint& j);

    void noteMoved(Transform& t);
    void syncBody(RigidBody& b);
    void syncCollider(Collider& c);
    void build(Collider& c, RigidBody* carrier);
    void unbuild(Collider& c, bool quietly);
    // `c` now rides a dynamic body: its overlap-test pairs become the simulation's.
    void handOver(Collider& c);
    void watchIfNeeded(SceneObject& o);
    void connectPendingJoints();
    void moveObjects();
    void testOverlaps();

    std::unique_ptr<Impl> impl_;
};

} // namespace engine
