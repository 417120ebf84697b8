#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Box2d.h"
#include "engine/physics/detail/OverlapPairs.h"

namespace engine {

// Collects contact changes while the simulation runs and hands them to the game after it.
// The simulation ends a pair's contact whenever one of its fixtures is rebuilt (a new shape, a
// new body, a body type change); those ends come in while `quiet` is set and are held back:
// if the pair touches again in the next step (by the simulation or the overlap tests) nothing
// happened, otherwise it ends then.
class PhysicsWorld::Contacts final : public b2ContactListener {
public:
    explicit Contacts(World& world) : world_(world) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    bool quiet = false;

    // A pair held back.
    struct Pair {
        std::uint64_t key = 0;
        Ref<Collider> a, b;
        bool trigger = false;
    };

    // After a step: pairs held back that did not touch again end now.
    void settleQuietEnds();
    // Queues the hooks for pairs the overlap tests saw begin or end, and clears `changes`. A
    // begin of a pair held back is none.
    void report(std::vector<OverlapPairs::Change>& changes);
    // Touching pairs the overlap tests hand to the simulation (a collider's body became
    // dynamic) are held back like a rebuild's ends, and cleared from `ends`.
    void holdBack(std::vector<OverlapPairs::Change>& ends);
    // Calls the hooks queued so far; what they cause waits for the next delivery.
    void deliver();

private:
    enum class Kind : std::uint8_t { CollisionBegin, TriggerBegin, TriggerEnd };
    struct Event {
        Kind kind;
        Ref<Collider> a, b;
    };

    void push(Kind kind, const Ref<Collider>& a, const Ref<Collider>& b);
    void tell(Kind kind, Collider& self, const Ref<Collider>& other);
    void tellObject(Kind kind, SceneObject& object, const Ref<Collider>& other);

    World& world_;
    std::vector<Event> events_;
    std::vector<Event> delivering_;
    std::map<std::uint64_t, Pair> heldBack_;
};

struct PhysicsWorld::Impl final : b2DestructionListener {
    explicit Impl(World& world) : sim(b2Vec2(0.0f, -9.81f)), contacts(world) {}

    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    b2World sim;
    // Static, at the origin: carries every collider without a rigid body (in world space) and
    // the world end of joints without a connected body.
    b2Body* ground = nullptr;
    Contacts contacts;

    std::vector<Ref<Collider>> movedColliders, syncingColliders;
    std::vector<Ref<RigidBody>> movedBodies, syncingBodies;
    std::vector<RigidBody*> moving; // dynamic and kinematic: they move their objects
    // Kinematic and static bodies: the simulation leaves their pairs to the overlap tests,
    // which look again at a body's colliders when it is not where it was last tested.
    struct Probe {
        RigidBody* body = nullptr;
        b2Transform tested;
    };
    std::vector<Probe> probing;
    OverlapPairs overlaps;
    std::vector<OverlapPairs::Change> changes;
    std::vector<Ref<Joint>> unconnected;
    std::uint32_t nextSerial = 1;
};

} // namespace engine
