#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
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

    // A pair the simulation makes no contact for (a kinematic or static body with another one
    // or with a plain collider), found by overlap tests after each step.
    struct Pair {
        std::uint64_t key = 0;
        Ref<Collider> a, b;
        bool trigger = false;
    };
    static std::uint64_t keyOf(const Collider& a, const Collider& b);

    // After a step: pairs held back that did not touch again end now.
    void settleQuietEnds();

    // `c` was built again, or its body moved or changed type: its pairs are tested again after
    // the next step. Pairs of colliders that did not move stay as they were, untested.
    void markMoved(Collider& c);
    bool anyMoved() const { return !moved_.empty(); }
    bool isMoved(const Collider& c) const {
        return c.serial_ < movedBySerial_.size() && movedBySerial_[c.serial_] != 0;
    }
    // The colliders marked since the last call, each once; they stay marked until
    // `updateOverlapPairs`.
    void takeMoved(std::vector<Ref<Collider>>& out);
    // The pairs of the colliders taken, found now, sorted by key: new ones begin, their pairs
    // not found end (in key order).
    void updateOverlapPairs(const std::vector<Ref<Collider>>& moved, std::vector<Pair>& found);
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

    // The overlap pairs by key, and each collider's keys by serial (a collider with none has
    // no entry). A key list may still hold keys of ended pairs; it is swept when they pile up.
    struct Partners {
        std::vector<std::uint64_t> keys;
        std::uint32_t live = 0;
    };
    void link(const Pair& pair);
    void unlink(std::uint64_t key);
    void sweep(Partners& partners) const;
    std::unordered_map<std::uint64_t, Pair> overlapping_;
    std::unordered_map<std::uint32_t, Partners> partners_;
    std::vector<std::uint8_t> movedBySerial_;
    std::vector<Ref<Collider>> moved_;
    std::vector<std::uint64_t> ending_;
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
    std::vector<Ref<Collider>> testing;
    std::vector<Contacts::Pair> found;
    std::vector<Ref<Joint>> unconnected;
    std::uint32_t nextSerial = 1;
};

} // namespace engine
