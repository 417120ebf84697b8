#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine {

using physics::colliderOf;

std::uint64_t PhysicsWorld::Contacts::keyOf(const Collider& a, const Collider& b) {
    const std::uint64_t lo = std::min(a.serial_, b.serial_);
    const std::uint64_t hi = std::max(a.serial_, b.serial_);
    return (lo << 32) | hi;
}

void PhysicsWorld::Contacts::BeginContact(b2Contact* contact) {
    Collider* a = colliderOf(contact->GetFixtureA());
    Collider* b = colliderOf(contact->GetFixtureB());
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (auto it = heldBack_.find(keyOf(*a, *b)); it != heldBack_.end()) {
        const bool was = it->second.trigger;
        heldBack_.erase(it);
        if (was == trigger) return;
        if (was) push(Kind::TriggerEnd, Ref<Collider>(a), Ref<Collider>(b));
    }
    push(trigger ? Kind::TriggerBegin : Kind::CollisionBegin, Ref<Collider>(a), Ref<Collider>(b));
}

void PhysicsWorld::Contacts::EndContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider* a = colliderOf(fa);
    Collider* b = colliderOf(fb);
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    if (quiet) {
        heldBack_.try_emplace(keyOf(*a, *b), Pair{keyOf(*a, *b), a, b, trigger});
        // A sleeping body would not look at the rebuilt pair in the next step.
        fa->GetBody()->SetAwake(true);
        fb->GetBody()->SetAwake(true);
        return;
    }
    if (trigger) push(Kind::TriggerEnd, Ref<Collider>(a), Ref<Collider>(b));
}

void PhysicsWorld::Contacts::settleQuietEnds() {
    for (auto& [key, pair] : heldBack_)
        if (pair.trigger) push(Kind::TriggerEnd, pair.a, pair.b);
    heldBack_.clear();
}

void PhysicsWorld::Contacts::markMoved(Collider& c) {
    const std::uint32_t s = c.serial_;
    if (s >= movedBySerial_.size())
        movedBySerial_.resize(std::max<std::size_t>(s + 1, 2 * movedBySerial_.size()), 0);
    if (movedBySerial_[s] != 0) return;
    movedBySerial_[s] = 1;
    moved_.emplace_back(&c);
}

void PhysicsWorld::Contacts::takeMoved(std::vector<Ref<Collider>>& out) {
    out.clear();
    out.swap(moved_);
}

void PhysicsWorld::Contacts::updateOverlapPairs(const std::vector<Ref<Collider>>& moved,
                                                std::vector<Pair>& found) {
    // Their pairs as they were; any of them not found again ends.
    ending_.clear();
    for (const auto& ref : moved) {
        const Collider* c = ref.get();
        if (!c) continue;
        movedBySerial_[c->serial_] = 0;
        auto it = partners_.find(c->serial_);
        if (it == partners_.end()) continue;
        for (std::uint64_t key : it->second.keys)
            if (overlapping_.contains(key)) ending_.push_back(key);
    }
    std::sort(ending_.begin(), ending_.end());
    ending_.erase(std::unique(ending_.begin(), ending_.end()), ending_.end());

    auto oldIt = ending_.begin();
    auto newIt = found.begin();
    while (oldIt != ending_.end() || newIt != found.end()) {
        if (newIt == found.end() || (oldIt != ending_.end() && *oldIt < newIt->key)) {
            const Pair& gone = overlapping_.at(*oldIt);
            if (gone.trigger) push(Kind::TriggerEnd, gone.a, gone.b);
            unlink(*oldIt);
            ++oldIt;
        } else if (oldIt == ending_.end() || newIt->key < *oldIt) {
            push(newIt->trigger ? Kind::TriggerBegin : Kind::CollisionBegin, newIt->a, newIt->b);
            link(*newIt);
            ++newIt;
        } else {
            Pair& still = overlapping_.at(*oldIt);
            if (still.trigger != newIt->trigger) {
                if (still.trigger) push(Kind::TriggerEnd, still.a, still.b);
                push(newIt->trigger ? Kind::TriggerBegin : Kind::CollisionBegin, newIt->a,
                     newIt->b);
                still = *newIt;
            }
            ++oldIt;
            ++newIt;
        }
    }
    found.clear();
}

void PhysicsWorld::Contacts::leave(const Collider& c) {
    auto it = partners_.find(c.serial_);
    if (it == partners_.end()) return;
    ending_.clear();
    for (std::uint64_t key : it->second.keys)
        if (overlapping_.contains(key)) ending_.push_back(key);
    std::sort(ending_.begin(), ending_.end());
    ending_.erase(std::unique(ending_.begin(), ending_.end()), ending_.end());
    for (std::uint64_t key : ending_) {
        const Pair& gone = overlapping_.at(key);
        if (gone.trigger) push(Kind::TriggerEnd, gone.a, gone.b);
        unlink(key);
    }
}

void PhysicsWorld::Contacts::link(const Pair& pair) {
    overlapping_.emplace(pair.key, pair);
    for (std::uint32_t serial :
         {static_cast<std::uint32_t>(pair.key >> 32), static_cast<std::uint32_t>(pair.key)}) {
        Partners& p = partners_[serial];
        p.keys.push_back(pair.key);
        ++p.live;
        if (p.keys.size() > 2 * std::size_t{p.live} + 8) sweep(p);
    }
}

void PhysicsWorld::Contacts::unlink(std::uint64_t key) {
    overlapping_.erase(key);
    for (std::uint32_t serial :
         {static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key)}) {
        auto it = partners_.find(serial);
        if (--it->second.live == 0) partners_.erase(it);
    }
}

void PhysicsWorld::Contacts::sweep(Partners& p) const {
    std::erase_if(p.keys, [&](std::uint64_t key) { return !overlapping_.contains(key); });
    std::sort(p.keys.begin(), p.keys.end());
    p.keys.erase(std::unique(p.keys.begin(), p.keys.end()), p.keys.end());
}

void PhysicsWorld::Contacts::push(Kind kind, const Ref<Collider>& a, const Ref<Collider>& b) {
    events_.push_back(Event{kind, a, b});
}

void PhysicsWorld::Contacts::deliver() {
    if (events_.empty()) return;
    delivering_.swap(events_);
    for (const Event& e : delivering_) {
        // A side destroyed meanwhile takes its pair with it.
        if (Collider* a = e.a.get(); a && e.b) tell(e.kind, *a, e.b);
        if (Collider* b = e.b.get(); b && e.a) tell(e.kind, *b, e.a);
    }
    delivering_.clear();
}

void PhysicsWorld::Contacts::tell(Kind kind, Collider& self, const Ref<Collider>& other) {
    // The collider's object hears of it, and so does its rigid body's object above it.
    Ref<SceneObject> own(&self.object());
    Ref<SceneObject> carrier;
    if (RigidBody* body = self.attachedBody(); body && &body->object() != &self.object())
        carrier = Ref<SceneObject>(&body->object());
    if (SceneObject* o = own.get()) tellObject(kind, *o, other);
    if (SceneObject* o = carrier.get()) tellObject(kind, *o, other);
}

void PhysicsWorld::Contacts::tellObject(Kind kind, SceneObject& object,
                                        const Ref<Collider>& other) {
    std::vector<Ref<Component>> hearers;
    hearers.reserve(object.components().size());
    for (const auto& c : object.components())
        if (!c->isDestroyed()) hearers.emplace_back(c.get());
    for (const auto& h : hearers) {
        Component* c = h.get();
        Collider* o = other.get();
        if (!o) return;
        if (!c) continue;
        switch (kind) {
        case Kind::CollisionBegin:
            world_.invoke(*c, "onCollisionBegin", [&] { c->onCollisionBegin(*o); });
            break;
        case Kind::TriggerBegin:
            world_.invoke(*c, "onTriggerBegin", [&] { c->onTriggerBegin(*o); });
            break;
        case Kind::TriggerEnd:
            world_.invoke(*c, "onTriggerEnd", [&] { c->onTriggerEnd(*o); });
            break;
        }
    }
}

} // namespace engine
