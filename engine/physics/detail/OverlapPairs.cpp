#include "engine/physics/detail/OverlapPairs.h"

#include <algorithm>

namespace engine {

std::uint64_t PhysicsWorld::OverlapPairs::keyOf(const Collider& a, const Collider& b) {
    const std::uint64_t lo = std::min(a.serial_, b.serial_);
    const std::uint64_t hi = std::max(a.serial_, b.serial_);
    return (lo << 32) | hi;
}

void PhysicsWorld::OverlapPairs::markMoved(Collider& c) {
    const std::uint32_t s = c.serial_;
    if (s >= movedBySerial_.size())
        movedBySerial_.resize(std::max<std::size_t>(s + 1, 2 * movedBySerial_.size()), 0);
    if (movedBySerial_[s] != 0) return;
    movedBySerial_[s] = 1;
    moved_.emplace_back(&c);
}

void PhysicsWorld::OverlapPairs::update(std::vector<Change>& out) {
    taken_.clear();
    taken_.swap(moved_);
    for (const auto& ref : taken_) {
        Collider* c = ref.get();
        if (!c) continue;
        movedBySerial_[c->serial_] = 0;
        auto it = proxies_.find(c->serial_);
        const b2Fixture* f = c->fixture_;
        if (!f || f->GetBody()->GetType() == b2_dynamicBody) {
            // Its pairs, if any, are the simulation's now, or none.
            if (it != proxies_.end()) drop(it, out);
            continue;
        }
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
        if (it == proxies_.end()) {
            proxies_.emplace(c->serial_, Proxy{tree_.CreateProxy(box, c), box.GetCenter(), {}, 0});
        } else {
            // Where it heads, its fat box reaches further, as the library's own do.
            tree_.MoveProxy(it->second.id, box, box.GetCenter() - it->second.centre);
            it->second.centre = box.GetCenter();
        }
    }
    tree_.UpdatePairs(this);

    // Every candidate of a moved collider, once, in key order.
    ++pass_;
    keys_.clear();
    for (const auto& ref : taken_) {
        const Collider* c = ref.get();
        if (!c) continue;
        auto it = proxies_.find(c->serial_);
        if (it == proxies_.end()) continue;
        for (std::uint64_t key : it->second.keys)
            if (auto k = candidates_.find(key); k != candidates_.end() && k->second.pass != pass_) {
                k->second.pass = pass_;
                keys_.push_back(key);
            }
    }
    std::sort(keys_.begin(), keys_.end());
    for (std::uint64_t key : keys_)
        test(key, out);
    taken_.clear();
    std::stable_sort(out.begin(), out.end(),
                     [](const Change& x, const Change& y) { return x.key < y.key; });
}

void PhysicsWorld::OverlapPairs::test(std::uint64_t key, std::vector<Change>& out) {
    Candidate& k = candidates_.at(key);
    const Proxy& pa = proxies_.at(k.serialA);
    const Proxy& pb = proxies_.at(k.serialB);
    if (!tree_.TestOverlap(pa.id, pb.id)) {
        if (k.touching) out.push_back(Change{key, k.a, k.b, false, k.trigger});
        unlink(key);
        return;
    }
    const b2Fixture& fa = *k.a->fixture_;
    const b2Fixture& fb = *k.b->fixture_;
    const bool touching = physics::touches(*fa.GetShape(), fa.GetBody()->GetTransform(),
                                           *fb.GetShape(), fb.GetBody()->GetTransform());
    const bool trigger = fa.IsSensor() || fb.IsSensor();
    if (k.touching && (!touching || trigger != k.trigger))
        out.push_back(Change{key, k.a, k.b, false, k.trigger});
    if (touching && (!k.touching || trigger != k.trigger))
        out.push_back(Change{key, k.a, k.b, true, trigger});
    k.touching = touching;
    k.trigger = trigger;
}

void PhysicsWorld::OverlapPairs::AddPair(void* pa, void* pb) {
    Collider* a = static_cast<Collider*>(pa);
    Collider* b = static_cast<Collider*>(pb);
    b2Body* ba = a->fixture_->GetBody();
    b2Body* bb = b->fixture_->GetBody();
    // Plain colliders all share one body: a pair needs a rigid body on one side.
    if (ba == bb) return;
    const std::uint64_t key = keyOf(*a, *b);
    if (candidates_.contains(key)) return;
    // The side on a rigid body hears first.
    if (bb->GetUserData().pointer != 0 && ba->GetUserData().pointer == 0) std::swap(a, b);
    candidates_.emplace(key, Candidate{Ref<Collider>(a), Ref<Collider>(b), a->serial_, b->serial_,
                                       0, false, false});
    for (std::uint32_t serial : {a->serial_, b->serial_}) {
        Proxy& p = proxies_.at(serial);
        p.keys.push_back(key);
        ++p.live;
        if (p.keys.size() > 2 * std::size_t{p.live} + 8) sweep(p);
    }
}

void PhysicsWorld::OverlapPairs::leave(const Collider& c, std::vector<Change>& out) {
    if (auto it = proxies_.find(c.serial_); it != proxies_.end()) drop(it, out);
    std::stable_sort(out.begin(), out.end(),
                     [](const Change& x, const Change& y) { return x.key < y.key; });
}

void PhysicsWorld::OverlapPairs::drop(Proxies::iterator proxy, std::vector<Change>& out) {
    for (std::uint64_t key : proxy->second.keys)
        if (auto k = candidates_.find(key); k != candidates_.end()) {
            if (k->second.touching)
                out.push_back(Change{key, k->second.a, k->second.b, false, k->second.trigger});
            unlink(key);
        }
    tree_.DestroyProxy(proxy->second.id);
    proxies_.erase(proxy);
}

void PhysicsWorld::OverlapPairs::unlink(std::uint64_t key) {
    auto k = candidates_.find(key);
    for (std::uint32_t serial : {k->second.serialA, k->second.serialB})
        if (auto p = proxies_.find(serial); p != proxies_.end()) --p->second.live;
    candidates_.erase(k);
}

void PhysicsWorld::OverlapPairs::sweep(Proxy& p) const {
    std::erase_if(p.keys, [&](std::uint64_t key) { return !candidates_.contains(key); });
    // A pair dropped and found again leaves its key twice.
    std::sort(p.keys.begin(), p.keys.end());
    p.keys.erase(std::unique(p.keys.begin(), p.keys.end()), p.keys.end());
}

} // namespace engine
