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

namespace engine {

// Collects contact changes while the simulation runs and hands them to the game after it.
// The simulation ends a pair's contact whenever one of its fixtures is rebuilt (a new shape, a
// new body, a body type change); those ends come in while `quiet` is set and are held back:
// if the pair touches again in the next step nothing happened, otherwise it ends then.
class PhysicsWorld::Contacts final : public b2ContactListener {
public:
    explicit Contacts(World& world) : world_(world) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    bool quiet = false;

    // A pair found by the overlap tests of kinematic and static bodies.
    struct Pair {
        std::uint64_t key = 0;
        Ref<Collider> a, b;
        bool trigger = false;
    };
    static std::uint64_t keyOf(const Collider& a, const Collider& b);

    // After a step: pairs held back that did not touch again end now.
    void settleQuietEnds();
    // The overlap tests' pairs of this step, sorted by key: new ones begin, gone ones end.
    void setOverlapPairs(std::vector<Pair>& pairs);
    bool hasOverlapPairs() const { return !overlapping_.empty(); }
    // `c` leaves physics: its overlap-test pairs end.
    void leave(const Collider& c);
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
    std::vector<Pair> overlapping_;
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
    std::vector<RigidBody*> moving;  // dynamic and kinematic: they move their objects
    std::vector<RigidBody*> probing; // kinematic and static: the simulation leaves their pairs
    std::vector<Ref<Joint>> unconnected;
    std::uint32_t nextSerial = 1;
};

} // namespace engine
