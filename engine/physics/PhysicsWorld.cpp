/*
 * Keeps a Box2D world and the scene's objects in agreement. Moves made by hand only queue
 * colliders and bodies; sync later carries them into the simulation, and after a step moveObjects
 * carries the simulated poses back. Each fixture hangs on the body of its carrier, the nearest
 * live RigidBody at or above the collider, or on the shared static ground, and is rebuilt when the
 * carrier or the outline changes. Contacts with a dynamic body come from the solver, the others
 * from overlap tests; both are gathered in impl_->contacts and delivered at the end of the step.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine {

using physics::colliderOf;
using physics::finite;
using physics::Pose;
using physics::poseOf;
using physics::toB2;
using physics::toVec;

namespace {

// Iterations of the contact solver per step: the library's recommended values.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2BodyType typeOf(RigidBody::BodyType t) {
    switch (t) {
    case RigidBody::BodyType::Kinematic:
        return b2_kinematicBody;
    case RigidBody::BodyType::Static:
        return b2_staticBody;
    case RigidBody::BodyType::Dynamic:
        break;
    }
    return b2_dynamicBody;
}

// A pose read back from a matrix differs from the body's by rounding, so small differences count
// as no move. The position tolerance grows with distance: 1000 units out it is 0.00001 + 0.001 =
// 0.00101.
bool samePose(const Pose& p, const b2Body& body) {
    const vec2 d = glm::abs(p.position - toVec(body.GetPosition()));
    const float tol = 1e-5f + 1e-6f * glm::length(p.position);
    return d.x <= tol && d.y <= tol &&
           std::abs(physics::angleNear(p.angle, body.GetAngle()) - body.GetAngle()) <= 1e-5f;
}

template <class T>
void eraseValue(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

template <class Probe>
void eraseProbe(std::vector<Probe>& list, const RigidBody* body) {
    std::erase_if(list, [&](const auto& p) { return p.body == body; });
}

} // namespace

// The library calls this for joints it destroys along with a body, not for those ended through
// DestroyJoint. The pointer is about to become invalid, so it is cleared even when the joint is
// not queued again.
void PhysicsWorld::Impl::SayGoodbye(b2Joint* joint) {
    // A body of the joint left the simulation; the joint waits to be made again.
    if (Joint* j = physics::jointOf(joint)) {
        j->joint_ = nullptr;
        if (j->isLive() && !j->pending_) {
            j->pending_ = true;
            unconnected.emplace_back(j);
        }
    }
}

PhysicsWorld::PhysicsWorld(World& world)
    : WorldModule(world), impl_(std::make_unique<Impl>(world)) {
    impl_->sim.SetContactListener(&impl_->contacts);
    impl_->sim.SetDestructionListener(impl_.get());
    // A default definition gives a static body at the origin without rotation, so outlines in
    // world space can be its fixtures unchanged.
    b2BodyDef ground;
    impl_->ground = impl_->sim.CreateBody(&ground);
    world.setMoveListener([this](Transform& t) { noteMoved(t); });
}

PhysicsWorld::~PhysicsWorld() {
    // Unhooked while impl_ still exists, so that no move and no simulation callback can reach it
    // while it is being torn down.
    world().setMoveListener(nullptr);
    impl_->sim.SetContactListener(nullptr);
    impl_->sim.SetDestructionListener(nullptr);
}

vec2 PhysicsWorld::gravity() const {
    return toVec(impl_->sim.GetGravity());
}

void PhysicsWorld::setGravity(vec2 gravity) {
    if (!finite(gravity)) {
        log::error("physics: gravity ({}, {}) is not a number", gravity.x, gravity.y);
        return;
    }
    impl_->sim.SetGravity(toB2(gravity));
}

int PhysicsWorld::simulatedBodyCount() const {
    return impl_->sim.GetBodyCount();
}

// ---- the step ---------------------------------------------------------------------------------

void PhysicsWorld::physicsStep(float dt) {
    // Written as a negation so that a NaN dt is turned away as well.
    if (!(dt > 0.0f)) return;
    // The order matters: joints are made from synced bodies, objects follow the poses just
    // stepped, and overlap changes are in before the held-back ends are settled. Delivery comes
    // last, when the simulation is at rest and hooks may change it.
    sync();
    connectPendingJoints();
    impl_->sim.Step(dt, kVelocityIterations, kPositionIterations);
    moveObjects();
    testOverlaps();
    impl_->contacts.settleQuietEnds();
    impl_->contacts.deliver();
}

void PhysicsWorld::moveObjects() {
    for (RigidBody* rb : impl_->moving) {
        const b2Body& body = *rb->body_;
        if (!body.IsAwake()) continue;
        const vec2 p = toVec(body.GetPosition());
        const float a = body.GetAngle();
        // Compared exactly with what was last written or synced, so a body that did not move
        // causes no transform write.
        if (p == rb->writtenPosition_ && a == rb->writtenAngle_) continue;
        Transform& t = rb->transform();
        const glm::mat4& m = t.localToWorld();
        const float z = m[3].z;
        // The object is turned by the difference about z instead of being set to an angle, which
        // keeps any tilt out of the plane. The remainder drops whole turns: a body at 7 rad and an
        // object at 0.5 differ by 6.5, which becomes about 0.217.
        const float turn = std::remainder(a - poseOf(m).angle, 2.0f * glm::pi<float>());
        if (p != rb->writtenPosition_) t.setPosition(vec3(p, z));
        if (a != rb->writtenAngle_ && turn != 0.0f)
            t.setRotation(glm::angleAxis(turn, vec3(0.0f, 0.0f, 1.0f)) * t.rotation());
        // The writes above can queue this body again through the move listener. The next sync then
        // finds the same pose within tolerance and neither resets nor wakes the body.
        rb->writtenPosition_ = p;
        rb->writtenAngle_ = a;
    }
}

namespace {

bool sameTransform(const b2Transform& x, const b2Transform& y) {
    return x.p.x == y.p.x && x.p.y == y.p.y && x.q.s == y.q.s && x.q.c == y.q.c;
}

} // namespace

void PhysicsWorld::testOverlaps() {
    Impl& s = *impl_;
    for (Impl::Probe& probe : s.probing) {
        const b2Body& body = *probe.body->body_;
        // An exact comparison: even the smallest move of a body that is not dynamic has its
        // colliders tested again.
        if (sameTransform(body.GetTransform(), probe.tested)) continue;
        probe.tested = body.GetTransform();
        for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
            s.overlaps.markMoved(*colliderOf(f), false);
    }
    // Colliders marked by build or bodyTypeChanged count here too, so a rebuilt collider is tested
    // even if no probed body moved.
    if (!s.overlaps.anyMoved()) return;
    s.overlaps.update(s.changes);
    s.contacts.report(s.changes);
}

// ---- keeping the simulation in step with the objects -----------------------------------------

void PhysicsWorld::noteMoved(Transform& t) {
    // Runs on every watched move, so it only queues; many moves between two steps cost one sync.
    for (const auto& comp : t.object().components()) {
        if (auto* c = dynamic_cast<Collider*>(comp.get())) {
            if (c->isLive()) queue(*c);
        } else if (auto* b = dynamic_cast<RigidBody*>(comp.get())) {
            if (b->isLive()) queue(*b);
        }
    }
}

void PhysicsWorld::queue(Collider& c) {
    // The flag keeps a collider to one entry however often it moves, until sync clears it.
    if (c.queued_) return;
    c.queued_ = true;
    impl_->movedColliders.emplace_back(&c);
}

void PhysicsWorld::queue(RigidBody& b) {
    if (b.queued_) return;
    b.queued_ = true;
    impl_->movedBodies.emplace_back(&b);
}

void PhysicsWorld::sync() {
    Impl& s = *impl_;
    // The queues are swapped out before they are walked, so anything queued meanwhile goes into
    // the other list and waits for the next sync. Clearing the vectors afterwards keeps their
    // memory for reuse.
    if (s.movedBodies.empty() && s.movedColliders.empty()) return;
    // Bodies first, so that their colliders are measured against where the bodies now are.
    s.syncingBodies.swap(s.movedBodies);
    for (const auto& ref : s.syncingBodies)
        if (RigidBody* b = ref.get()) {
            // Cleared even when the body is no longer live, or it could not be queued again later.
            b->queued_ = false;
            if (b->isLive() && b->body_) syncBody(*b);
        }
    s.syncingBodies.clear();
    s.syncingColliders.swap(s.movedColliders);
    for (const auto& ref : s.syncingColliders)
        if (Collider* c = ref.get()) {
            c->queued_ = false;
            if (c->isLive()) syncCollider(*c);
        }
    s.syncingColliders.clear();
}

void PhysicsWorld::syncBody(RigidBody& b) {
    b2Body& body = *b.body_;
    const Pose p = poseOf(b.transform().localToWorld());
    if (!finite(p.position) || !finite(p.angle)) {
        log::error("RigidBody on \"{}\": the position is not a number; the body stays where it "
                   "was",
                   b.object().path());
        return;
    }
    if (!samePose(p, body)) {
        // Moved by hand: the body jumps there, keeping its turn count for joint limits.
        body.SetTransform(toB2(p.position), physics::angleNear(p.angle, body.GetAngle()));
        // A sleeping body is not simulated and would hang at its new place.
        body.SetAwake(true);
    }
    // Taken from the body, not the object, so that moveObjects sees no change until the simulation
    // itself moves the body.
    b.writtenPosition_ = toVec(body.GetPosition());
    b.writtenAngle_ = body.GetAngle();
}

namespace {

// The nearest enabled rigid body on the collider's object or above it.
RigidBody* carrierOf(const Collider& c) {
    // A shortcut for the common case of a live body on the collider's own object; otherwise the
    // walk up the parents decides.
    if (RigidBody* b = c.attachedBody(); b && &b->object() == &c.object() && b->isLive()) return b;
    for (const Transform* t = &c.transform(); t; t = t->parent())
        for (const auto& comp : t->object().components())
            if (auto* b = dynamic_cast<RigidBody*>(comp.get()); b && b->isLive()) return b;
    return nullptr;
}

} // namespace

void PhysicsWorld::syncCollider(Collider& c) {
    RigidBody* carrier = carrierOf(c);
    // Until its body exists the collider counts as static; addBody takes it over afterwards.
    if (carrier && !carrier->body_) carrier = nullptr; // still being enabled
    // A collider that moved together with its body keeps the same outline relative to it, so its
    // fixture can stay. One left out as unusable has no fixture and gets a new attempt each time
    // it is synced.
    if (carrier == c.body_ && c.fixture_ && !c.rebuild_) {
        ColliderOutline world = c.outline(c.transform().localToWorld());
        const b2Body& body = *c.fixture_->GetBody();
        if (carrier) world = world.relativeTo(toVec(body.GetPosition()), body.GetAngle());
        if (world.sameAs(c.built_)) return;
    }
    unbuild(c, true);
    build(c, carrier);
}

// Expects that the collider has no fixture, since fixture_ is overwritten; callers unbuild first.
// The carrier and outline are stored before the checks, so a collider that is left out still knows
// its body.
void PhysicsWorld::build(Collider& c, RigidBody* carrier) {
    b2Body& body = carrier ? *carrier->body_ : *impl_->ground;
    impl_->overlaps.markMoved(c, true);
    ColliderOutline shape = c.outline(c.transform().localToWorld());
    if (carrier) shape = shape.relativeTo(toVec(body.GetPosition()), body.GetAngle());
    c.body_ = carrier;
    c.rebuild_ = false;
    c.built_ = shape;
    const bool usable = shape.circle
                            ? finite(shape.centre) && finite(shape.radius)
                            : std::all_of(shape.points.begin(), shape.points.begin() + shape.count,
                                          [](vec2 p) { return finite(p); });
    if (!usable) {
        // Left out until the transform is a number again.
        if (!c.reportedUnusable_)
            log::error("{} on \"{}\": the position or scale is not a number; it takes no part "
                       "in physics until it is",
                       c.typeInfo().name, c.object().path());
        c.reportedUnusable_ = true;
        return;
    }
    if (!physics::withinReach(shape)) {
        // Beyond this the simulation's floats cannot hold the shape; left out until it is back.
        if (!c.reportedUnusable_)
            log::error("{} on \"{}\": the shape reaches more than {} units from its body; it "
                       "takes no part in physics until it is back within that",
                       c.typeInfo().name, c.object().path(), physics::kMaxReach);
        c.reportedUnusable_ = true;
        return;
    }
    c.reportedUnusable_ = false;
    physics::ShapeBuffer buffer;
    b2FixtureDef def;
    // The buffer need only last until CreateFixture, which clones the shape.
    def.shape = buffer.shape(shape);
    // Mass comes from RigidBody::mass (applyMass), not from densities.
    def.density = 0.0f;
    // The library mixes friction as the square root of the product, so a negative value would turn
    // into NaN: -0.5 against 0.4 gives the root of -0.2.
    def.friction = finite(c.friction_) ? std::max(c.friction_, 0.0f) : 0.0f;
    def.restitution = finite(c.bounciness_) ? std::max(c.bounciness_, 0.0f) : 0.0f;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    c.fixture_ = body.CreateFixture(&def);
    if (carrier && carrier->bodyType_ == RigidBody::BodyType::Dynamic) handOver(c);
    if (carrier) applyMass(*carrier);
}

// Needs the fixture to exist. The ended overlap pairs are held back instead of reported, because
// the same colliders may still touch and the simulation takes up the pair in the next step.
void PhysicsWorld::handOver(Collider& c) {
    impl_->overlaps.leave(c, impl_->changes);
    if (impl_->changes.empty()) return;
    impl_->contacts.holdBack(impl_->changes);
    // A sleeping body would not look at the pair in the next step.
    c.fixture_->GetBody()->SetAwake(true);
}

void PhysicsWorld::unbuild(Collider& c, bool quietly) {
    if (!c.fixture_) return;
    b2Body* body = c.fixture_->GetBody();
    // DestroyFixture calls the contact listener for pairs that were touching, so the flag has to
    // be set around exactly this call. Rebuilds pass true; only a collider leaving physics passes
    // false.
    impl_->contacts.quiet = quietly;
    body->DestroyFixture(c.fixture_);
    impl_->contacts.quiet = false;
    c.fixture_ = nullptr;
}

void PhysicsWorld::watchIfNeeded(SceneObject& o) {
    bool needed = false;
    // The watch is shared by all components of the object, so it is dropped only when no live
    // collider or body remains.
    for (const auto& comp : o.components())
        if (comp->isLive() &&
            (dynamic_cast<Collider*>(comp.get()) || dynamic_cast<RigidBody*>(comp.get())))
            needed = true;
    o.transform().setWatched(needed);
}

// ---- colliders ---------------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& c) {
    // Given once and kept when the collider is disabled and enabled again, so its place in sorted
    // query results stays the same. Zero means none given yet.
    if (c.serial_ == 0) c.serial_ = impl_->nextSerial++;
    c.transform().setWatched(true);
    RigidBody* carrier = carrierOf(c);
    if (carrier && !carrier->body_) carrier = nullptr;
    build(c, carrier);
}

void PhysicsWorld::removeCollider(Collider& c) {
    RigidBody* carrier = c.body_;
    unbuild(c, false);
    impl_->overlaps.leave(c, impl_->changes);
    impl_->contacts.report(impl_->changes);
    c.body_ = nullptr;
    // Destroying a fixture makes the library recompute the mass from densities, which are all 0
    // here, so the body's own mass has to be put back.
    if (carrier && carrier->body_) applyMass(*carrier);
    watchIfNeeded(c.object());
}

// ---- rigid bodies ------------------------------------------------------------------------------

void PhysicsWorld::addBody(RigidBody& b) {
    Pose p = poseOf(b.transform().localToWorld());
    if (!finite(p.position) || !finite(p.angle)) {
        log::error("RigidBody on \"{}\": the position is not a number; the body starts at the "
                   "origin",
                   b.object().path());
        p = Pose{};
    }
    b2BodyDef def;
    def.type = typeOf(b.bodyType_);
    def.position = toB2(p.position);
    def.angle = p.angle;
    def.linearVelocity = toB2(b.velocity_);
    def.angularVelocity = glm::radians(b.angularVelocity_);
    def.gravityScale = b.gravityScale_;
    def.linearDamping = b.linearDamping_;
    def.angularDamping = b.angularDamping_;
    def.fixedRotation = b.fixedRotation_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&b);
    b.body_ = impl_->sim.CreateBody(&def);
    // The starting pose counts as written, so the first moveObjects touches the object only if the
    // body has moved.
    b.writtenPosition_ = p.position;
    b.writtenAngle_ = p.angle;
    b.transform().setWatched(true);
    // Dynamic bodies are listed in moving, static ones in probing and kinematic ones in both: the
    // simulation moves them but makes no contacts between them and other bodies that are not
    // dynamic.
    if (b.bodyType_ != RigidBody::BodyType::Static) impl_->moving.push_back(&b);
    if (b.bodyType_ != RigidBody::BodyType::Dynamic)
        impl_->probing.push_back({&b, b.body_->GetTransform()});
    // Colliders at and below the object that have no nearer body now ride on this one.
    for (Collider* c : b.object().getComponentsInChildren<Collider>())
        if (c->isLive() && c->body_ != &b && carrierOf(*c) == &b) {
            unbuild(*c, true);
            build(*c, &b);
        }
    // Needed for a body without colliders, for which build has not applied the mass.
    applyMass(b);
}

void PhysicsWorld::removeBody(RigidBody& b) {
    b2Body* body = b.body_;
    if (!body) return;
    // Saved so that addBody can start the body with the same velocities when it is enabled again.
    b.velocity_ = toVec(body->GetLinearVelocity());
    b.angularVelocity_ = glm::degrees(body->GetAngularVelocity());
    // Its colliders go to the next body up, or back to being static.
    std::vector<Collider*> riders;
    // Collected first, because unbuild takes fixtures out of the list being walked.
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        riders.push_back(colliderOf(f));
    for (Collider* c : riders) {
        unbuild(*c, true);
        RigidBody* carrier = carrierOf(*c);
        // Neither the body being removed nor one not yet made can carry the collider, so it
        // becomes static.
        if (carrier == &b || (carrier && !carrier->body_)) carrier = nullptr;
        build(*c, carrier);
    }
    // moveObjects and testOverlaps use body_ without a check, so b must be off both lists before
    // it is cleared.
    eraseValue(impl_->moving, &b);
    eraseProbe(impl_->probing, &b);
    impl_->sim.DestroyBody(body); // its joints say goodbye and wait
    b.body_ = nullptr;
    watchIfNeeded(b.object());
}

void PhysicsWorld::bodyTypeChanged(RigidBody& b) {
    b2Body& body = *b.body_;
    const b2BodyType type = typeOf(b.bodyType_);
    if (body.GetType() == type) return;
    // SetType destroys the body's contacts and so calls the listener for touching pairs, though
    // the colliders have not moved apart.
    impl_->contacts.quiet = true;
    body.SetType(type);
    impl_->contacts.quiet = false;
    // The library would find the body's new contacts only after the next step, too late for
    // the ends held back.
    const_cast<b2ContactManager&>(impl_->sim.GetContactManager()).FindNewContacts();
    // Erased from both before being added again; otherwise a dynamic body turned kinematic would
    // be in moving twice.
    eraseValue(impl_->moving, &b);
    eraseProbe(impl_->probing, &b);
    if (b.bodyType_ != RigidBody::BodyType::Static) impl_->moving.push_back(&b);
    if (b.bodyType_ != RigidBody::BodyType::Dynamic)
        impl_->probing.push_back({&b, body.GetTransform()});
    // Its pairs change hands between the simulation and the overlap tests.
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        impl_->overlaps.markMoved(*colliderOf(f), true);
        if (type == b2_dynamicBody) handOver(*colliderOf(f));
    }
    // SetType has also reset the mass. For a static or kinematic body applyMass returns at once.
    applyMass(b);
}

} // namespace engine
