/*
 * Tracks which colliders touch where the simulation itself makes no contacts. markMoved queues
 * colliders; update moves their boxes in the broad phase, which calls AddPair for new overlaps,
 * and then tests the queued colliders' candidates exactly. Candidates and proxies point at each
 * other, so a pair must leave both proxies' lists before either side is erased. Changes of touch
 * come out as begin and end records sorted by key.
 */
#include "engine/physics/detail/OverlapPairs.h"

#include <algorithm>

namespace engine {

std::uint64_t PhysicsWorld::OverlapPairs::keyOf(const Collider& a, const Collider& b) {
    const std::uint64_t lo = std::min(a.serial_, b.serial_);
    const std::uint64_t hi = std::max(a.serial_, b.serial_);
    // The smaller serial fills the high half, so serials 5 and 2 give (2 << 32) | 5 in either
    // argument order.
    return (lo << 32) | hi;
}

// One byte per serial keeps a collider from being queued twice. A rebuild outranks a move
// whichever is marked first.
void PhysicsWorld::OverlapPairs::markMoved(Collider& c, bool rebuilt) {
    const std::uint32_t s = c.serial_;
    if (s >= movedBySerial_.size())
        movedBySerial_.resize(std::max<std::size_t>(s + 1, 2 * movedBySerial_.size()), 0);
    const std::uint8_t was = movedBySerial_[s];
    movedBySerial_[s] = std::max<std::uint8_t>(was, rebuilt ? kRebuilt : kMoved);
    if (was == 0) moved_.emplace_back(&c);
}

void PhysicsWorld::OverlapPairs::update(std::vector<Change>& out) {
    taken_.clear();
    // The swap empties the queue but keeps both buffers' memory, and marks made from here on wait
    // for the next update.
    taken_.swap(moved_);
    for (const auto& ref : taken_) {
        Collider* c = ref.get();
        if (!c) continue;
        const bool rebuilt = movedBySerial_[c->serial_] == kRebuilt;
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
            proxies_.emplace(c->serial_, Proxy{tree_.CreateProxy(box, c), box.GetCenter(), {}});
        } else {
            // Where it heads, its fat box reaches further, as the library's own do.
            tree_.MoveProxy(it->second.id, box, box.GetCenter() - it->second.centre);
            it->second.centre = box.GetCenter();
            // On a new body it may pair with colliders it shared a body with: look again.
            if (rebuilt) tree_.TouchProxy(it->second.id);
        }
    }
    tree_.UpdatePairs(this);

    // Every candidate of a moved collider, once.
    ++pass_;
    // Candidates are gathered before testing because test may unlink one, which reorders the very
    // lists walked here. A pair whose two sides both moved is in two lists; the pass number lets
    // it in once.
    testing_.clear();
    for (const auto& ref : taken_) {
        const Collider* c = ref.get();
        if (!c) continue;
        auto it = proxies_.find(c->serial_);
        if (it == proxies_.end()) continue;
        for (Candidate* k : it->second.pairs)
            if (k->pass != pass_) {
                k->pass = pass_;
                testing_.push_back(k);
            }
    }
    for (Candidate* k : testing_)
        test(*k, out);
    testing_.clear();
    taken_.clear();
    // The sort must be stable: a pair that ends and begins again in one update has two records
    // with one key, and the end has to stay first.
    std::stable_sort(out.begin(), out.end(),
                     [](const Change& x, const Change& y) { return x.key < y.key; });
}

void PhysicsWorld::OverlapPairs::test(Candidate& k, std::vector<Change>& out) {
    if (!tree_.TestOverlap(k.proxyA->id, k.proxyB->id)) {
        if (k.touching) out.push_back(Change{k.key, k.a, k.b, false, k.trigger});
        unlink(k);
        return;
    }
    // Both are alive: a collider leaving physics takes its candidates with it.
    const b2Fixture& fa = *k.a.raw()->fixture_;
    const b2Fixture& fb = *k.b.raw()->fixture_;
    if (fa.GetBody() == fb.GetBody()) {
        // Rebuilt onto one body (plain colliders share one): no longer a pair.
        if (k.touching) out.push_back(Change{k.key, k.a, k.b, false, k.trigger});
        unlink(k);
        return;
    }
    const bool touching = physics::touches(*fa.GetShape(), fa.GetBody()->GetTransform(),
                                           *fb.GetShape(), fb.GetBody()->GetTransform());
    const bool trigger = fa.IsSensor() || fb.IsSensor();
    // A pair that keeps touching while its trigger flag flips is reported twice: an end with the
    // old flag, then a begin with the new one.
    if (k.touching && (!touching || trigger != k.trigger))
        out.push_back(Change{k.key, k.a, k.b, false, k.trigger});
    if (touching && (!k.touching || trigger != k.trigger))
        out.push_back(Change{k.key, k.a, k.b, true, trigger});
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
    // The broad phase reports a pair again whenever a moved box still overlaps, so known pairs are
    // left as they are.
    if (candidates_.contains(key)) return;
    // The side on a rigid body hears first.
    if (bb->GetUserData().pointer != 0 && ba->GetUserData().pointer == 0) std::swap(a, b);
    Candidate& k = candidates_[key];
    k.key = key;
    k.a = Ref<Collider>(a);
    k.b = Ref<Collider>(b);
    // Elements of an unordered_map keep their address when it grows, so these pointers hold until
    // the proxy is erased.
    k.proxyA = &proxies_.at(a->serial_);
    k.proxyB = &proxies_.at(b->serial_);
    k.slotA = static_cast<std::uint32_t>(k.proxyA->pairs.size());
    k.proxyA->pairs.push_back(&k);
    k.slotB = static_cast<std::uint32_t>(k.proxyB->pairs.size());
    k.proxyB->pairs.push_back(&k);
}

void PhysicsWorld::OverlapPairs::leave(const Collider& c, std::vector<Change>& out) {
    if (auto it = proxies_.find(c.serial_); it != proxies_.end()) drop(it, out);
    std::stable_sort(out.begin(), out.end(),
                     [](const Change& x, const Change& y) { return x.key < y.key; });
}

// Each unlink shortens the list by one, which ends the loop. The proxy goes last, as its
// candidates point at it.
void PhysicsWorld::OverlapPairs::drop(Proxies::iterator proxy, std::vector<Change>& out) {
    std::vector<Candidate*>& pairs = proxy->second.pairs;
    while (!pairs.empty()) {
        Candidate& k = *pairs.back();
        if (k.touching) out.push_back(Change{k.key, k.a, k.b, false, k.trigger});
        unlink(k);
    }
    tree_.DestroyProxy(proxy->second.id);
    proxies_.erase(proxy);
}

// `k` is destroyed here, so callers record its end before calling.
void PhysicsWorld::OverlapPairs::unlink(Candidate& k) {
    detach(*k.proxyA, k.slotA);
    detach(*k.proxyB, k.slotB);
    candidates_.erase(k.key);
}

// Fills the gap with the last entry instead of shifting: removing slot 0 from [A, B, C] leaves [C,
// B], and C's slot for this proxy becomes 0. Order in the list carries no meaning.
void PhysicsWorld::OverlapPairs::detach(Proxy& p, std::uint32_t slot) {
    if (slot + 1 != p.pairs.size()) {
        Candidate* last = p.pairs.back();
        p.pairs[slot] = last;
        (last->proxyA == &p ? last->slotA : last->slotB) = slot;
    }
    p.pairs.pop_back();
}

} // namespace engine
