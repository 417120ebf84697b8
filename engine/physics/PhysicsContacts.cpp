/*
 * Turns Box2D contact callbacks and overlap changes into trigger and collision calls on
 * components. The callbacks only queue events; deliver runs the handlers later. Ends that may come
 * from a rebuilt fixture wait in heldBack_, where a new begin for the same pair cancels them and
 * settleQuietEnds reports those left over. Solid pairs have a begin event but no end event.
 */
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine {

using physics::colliderOf;

void PhysicsWorld::Contacts::BeginContact(b2Contact* contact) {
    Collider* a = colliderOf(contact->GetFixtureA());
    Collider* b = colliderOf(contact->GetFixtureB());
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // A held-back pair that begins again never really parted. If its kind is unchanged nothing is
    // told; if it went from trigger to solid, TriggerEnd is queued ahead of CollisionBegin.
    if (auto it = heldBack_.find(OverlapPairs::keyOf(*a, *b)); it != heldBack_.end()) {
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
        // A second end for the same pair leaves the first entry in place, so the kind recorded
        // first is the one compared later.
        heldBack_.try_emplace(OverlapPairs::keyOf(*a, *b),
                              Pair{OverlapPairs::keyOf(*a, *b), a, b, trigger});
        // A sleeping body would not look at the rebuilt pair in the next step.
        fa->GetBody()->SetAwake(true);
        fb->GetBody()->SetAwake(true);
        return;
    }
    if (trigger) push(Kind::TriggerEnd, Ref<Collider>(a), Ref<Collider>(b));
}

void PhysicsWorld::Contacts::settleQuietEnds() {
    // Call this only after held-back pairs have had their chance to begin again, or a pair still
    // touching would be told of an end and a new begin.
    for (auto& [key, pair] : heldBack_)
        if (pair.trigger) push(Kind::TriggerEnd, pair.a, pair.b);
    heldBack_.clear();
}

void PhysicsWorld::Contacts::report(std::vector<OverlapPairs::Change>& changes) {
    for (const auto& c : changes) {
        if (!c.begins) {
            if (c.trigger) push(Kind::TriggerEnd, c.a, c.b);
            continue;
        }
        // Uses the same map as BeginContact, so held-back ends are matched here in the same way.
        if (auto it = heldBack_.find(c.key); it != heldBack_.end()) {
            const bool was = it->second.trigger;
            heldBack_.erase(it);
            if (was == c.trigger) continue;
            if (was) push(Kind::TriggerEnd, c.a, c.b);
        }
        push(c.trigger ? Kind::TriggerBegin : Kind::CollisionBegin, c.a, c.b);
    }
    changes.clear();
}

void PhysicsWorld::Contacts::holdBack(std::vector<OverlapPairs::Change>& ends) {
    for (const auto& c : ends)
        heldBack_.try_emplace(c.key, Pair{c.key, c.a, c.b, c.trigger});
    ends.clear();
}

void PhysicsWorld::Contacts::push(Kind kind, const Ref<Collider>& a, const Ref<Collider>& b) {
    events_.push_back(Event{kind, a, b});
}

void PhysicsWorld::Contacts::deliver() {
    if (events_.empty()) return;
    // Events queued by handlers land in the emptied events_ and wait for the next call, so the
    // list being walked does not change.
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
    // Both objects are found before any handler runs, because a handler may destroy the collider
    // or its body.
    Ref<SceneObject> carrier;
    if (RigidBody* body = self.attachedBody(); body && &body->object() != &self.object())
        carrier = Ref<SceneObject>(&body->object());
    if (SceneObject* o = own.get()) tellObject(kind, *o, other);
    if (SceneObject* o = carrier.get()) tellObject(kind, *o, other);
}

void PhysicsWorld::Contacts::tellObject(Kind kind, SceneObject& object,
                                        const Ref<Collider>& other) {
    // Handlers may add or remove components, so the loop walks its own list of references.
    std::vector<Ref<Component>> hearers;
    hearers.reserve(object.components().size());
    for (const auto& c : object.components())
        if (!c->isDestroyed()) hearers.emplace_back(c.get());
    for (const auto& h : hearers) {
        // Both sides are looked up again for each hearer, since an earlier handler may have
        // destroyed them. Without the other collider there is nothing left to pass, so the rest
        // are skipped.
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
