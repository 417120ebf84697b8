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

void PhysicsWorld::Contacts::setOverlapPairs(std::vector<Pair>& pairs) {
    auto oldIt = overlapping_.begin();
    auto newIt = pairs.begin();
    while (oldIt != overlapping_.end() || newIt != pairs.end()) {
        if (newIt == pairs.end() || (oldIt != overlapping_.end() && oldIt->key < newIt->key)) {
            if (oldIt->trigger) push(Kind::TriggerEnd, oldIt->a, oldIt->b);
            ++oldIt;
        } else if (oldIt == overlapping_.end() || newIt->key < oldIt->key) {
            push(newIt->trigger ? Kind::TriggerBegin : Kind::CollisionBegin, newIt->a, newIt->b);
            ++newIt;
        } else {
            if (oldIt->trigger != newIt->trigger) {
                if (oldIt->trigger) push(Kind::TriggerEnd, oldIt->a, oldIt->b);
                push(newIt->trigger ? Kind::TriggerBegin : Kind::CollisionBegin, newIt->a,
                     newIt->b);
            }
            ++oldIt;
            ++newIt;
        }
    }
    overlapping_.swap(pairs);
}

void PhysicsWorld::Contacts::leave(const Collider& c) {
    std::erase_if(overlapping_, [&](const Pair& p) {
        if (p.a.raw() != &c && p.b.raw() != &c) return false;
        if (p.trigger) push(Kind::TriggerEnd, p.a, p.b);
        return true;
    });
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
