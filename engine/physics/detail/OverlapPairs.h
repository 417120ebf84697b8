#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Box2d.h"

namespace engine {

// Pairs the simulation makes no contacts for: colliders on kinematic or static bodies with each
// other or with plain colliders. They are kept the way the library keeps its own contacts: the
// colliders sit in a broad phase of their own with fat boxes, a pair is a candidate while the
// boxes overlap, and only the candidates of a collider that moved are tested exactly. A pile of
// resting bodies costs nothing; a moving body costs its few neighbours.
class PhysicsWorld::OverlapPairs {
public:
    // A pair begins or ends touching.
    struct Change {
        std::uint64_t key = 0;
        Ref<Collider> a, b;
        bool begins = false;
        bool trigger = false;
    };
    static std::uint64_t keyOf(const Collider& a, const Collider& b);

    // `c` moved with its body, or was `rebuilt` (a new shape, body or body type): it is looked
    // at after the step.
    void markMoved(Collider& c, bool rebuilt);
    bool anyMoved() const { return !moved_.empty(); }
    // Brings the moved colliders into the broad phase and tests their candidates; `out` gets
    // the changes in key order.
    void update(std::vector<Change>& out);
    // `c` leaves physics: every pair it touches ends (in key order).
    void leave(const Collider& c, std::vector<Change>& out);

    // Called by the broad phase for boxes that came to overlap.
    void AddPair(void* a, void* b);

private:
    struct Candidate;
    struct Proxy {
        std::int32_t id = b2BroadPhase::e_nullProxy;
        b2Vec2 centre{0.0f, 0.0f}; // of its box when last moved
        std::vector<Candidate*> pairs;
    };
    struct Candidate {
        std::uint64_t key = 0;
        Ref<Collider> a, b;
        Proxy* proxyA = nullptr;
        Proxy* proxyB = nullptr;
        // Where it sits in each proxy's list, so that it leaves both at once.
        std::uint32_t slotA = 0, slotB = 0;
        std::uint32_t pass = 0; // the last update that tested it
        bool touching = false;
        bool trigger = false;
    };
    using Proxies = std::unordered_map<std::uint32_t, Proxy>;
    static constexpr std::uint8_t kMoved = 1, kRebuilt = 2;

    void drop(Proxies::iterator proxy, std::vector<Change>& out);
    void unlink(Candidate& k);
    static void detach(Proxy& p, std::uint32_t slot);
    void test(Candidate& k, std::vector<Change>& out);

    b2BroadPhase tree_;
    Proxies proxies_; // by collider serial
    std::unordered_map<std::uint64_t, Candidate> candidates_;
    std::vector<std::uint8_t> movedBySerial_;
    std::vector<Ref<Collider>> moved_, taken_;
    std::vector<Candidate*> testing_;
    std::uint32_t pass_ = 0;
};

} // namespace engine
