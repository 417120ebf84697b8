/*
 * Keeps a rigid body's settings in fields and mirrors them into the Box2D body while there is one.
 * A null body_ means the object is out of the simulation: setters then only store, and forces and
 * impulses are dropped. Setters check or limit a value, store it and then pass it on, so the
 * fields and the simulation agree. onEnable repeats those checks on fields that were filled
 * without the setters, before PhysicsWorld takes the body.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Log.h"
#include "engine/core/Range.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Box2d.h"

namespace engine {

using physics::finite;
using physics::toB2;
using physics::toVec;

namespace {

// The lightest and heaviest bodies the solver handles well next to ordinary ones.
constexpr auto kMinMass = static_cast<float>(ranges::mass.lo);
constexpr auto kMaxMass = static_cast<float>(ranges::mass.hi);
// Speeds, forces and impulses beyond these overflow the solver's floats within a step.
constexpr float kMaxSpeed = 1e5f;
constexpr float kMaxPush = 1e9f;

// Returns `ok` unchanged and logs only on failure, so it can serve as the condition of an early
// return.
bool check(const RigidBody& b, std::string_view what, bool ok) {
    if (!ok) log::error("RigidBody on \"{}\": {}", b.object().path(), what);
    return ok;
}

// `v` shortened to `most` (logged) when it is longer.
vec2 limited(const RigidBody& b, const char* what, vec2 v, float most) {
    const double length = glm::length(glm::dvec2(v)); // a float length overflows first
    if (check(b, fmt::format("the {} is above {}; {} is used", what, most, most),
              length <= static_cast<double>(most)))
        return v;
    // Both axes shrink by one factor, so the direction stays: (3e5, 4e5) has length 5e5, and with
    // a limit of 1e5 it becomes (6e4, 8e4).
    return vec2(glm::dvec2(v) * (static_cast<double>(most) / length));
}

// Zero, negative, infinite and NaN masses are logged and become kMinMass; one above kMaxMass is
// logged and becomes kMaxMass. A positive mass below kMinMass is raised without a message.
float heldToMass(const RigidBody& b, float mass) {
    if (!check(b, "the mass must be above 0", mass > 0.0f && finite(mass))) return kMinMass;
    if (!check(b, fmt::format("the mass must be at most {}; {} is used", kMaxMass, kMaxMass),
               mass <= kMaxMass))
        return kMaxMass;
    return std::max(mass, kMinMass);
}

} // namespace

void RigidBody::onSettingsApplied() {
    // Through the setters, so that a body already in the simulation takes the new values.
    if (!body_) return;
    // The new type is already in bodyType_, so setBodyType would see no change and return early;
    // PhysicsWorld is told directly.
    world().module<PhysicsWorld>().bodyTypeChanged(*this);
    setMass(mass_);
    setGravityScale(gravityScale_);
    setLinearDamping(linearDamping_);
    setAngularDamping(angularDamping_);
    setFixedRotation(fixedRotation_);
}

void RigidBody::setBodyType(BodyType type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (body_) world().module<PhysicsWorld>().bodyTypeChanged(*this);
}

// The simulation is asked first, because gravity and contacts change the speed there without
// passing through setVelocity.
vec2 RigidBody::velocity() const {
    return body_ ? toVec(body_->GetLinearVelocity()) : velocity_;
}

void RigidBody::setVelocity(vec2 velocity) {
    if (!check(*this, "the velocity is not a number", finite(velocity))) return;
    velocity = limited(*this, "velocity", velocity, kMaxSpeed);
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(toB2(velocity));
}

float RigidBody::angularVelocity() const {
    return body_ ? glm::degrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void RigidBody::setAngularVelocity(float degreesPerSecond) {
    if (!check(*this, "the angular velocity is not a number", finite(degreesPerSecond))) return;
    // A single number travels as the x of a vector to share the limit, and it keeps its sign: -2e5
    // becomes -1e5.
    degreesPerSecond =
        limited(*this, "angular velocity", vec2(degreesPerSecond, 0.0f), kMaxSpeed).x;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void RigidBody::setGravityScale(float scale) {
    if (!check(*this, "the gravity scale is not a number", finite(scale))) return;
    scale =
        limited(*this, "gravity scale", vec2(scale, 0.0f), static_cast<float>(ranges::scale.hi)).x;
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // Box2D does not wake a body when its gravity scale changes; a sleeping one would stay
        // where it is.
        body_->SetAwake(true);
    }
}

// Unlike the other setters this one never refuses: a bad mass is replaced and still applied.
void RigidBody::setMass(float mass) {
    mass_ = heldToMass(*this, mass);
    if (body_) world().module<PhysicsWorld>().applyMass(*this);
}

void RigidBody::setLinearDamping(float damping) {
    if (!check(*this, "the damping must be 0 or more", damping >= 0.0f && finite(damping))) return;
    linearDamping_ = damping;
    if (body_) body_->SetLinearDamping(damping);
}

void RigidBody::setAngularDamping(float damping) {
    if (!check(*this, "the damping must be 0 or more", damping >= 0.0f && finite(damping))) return;
    angularDamping_ = damping;
    if (body_) body_->SetAngularDamping(damping);
}

void RigidBody::setFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (body_) {
        body_->SetFixedRotation(fixed);
        // Box2D recomputes the mass data when this flag changes, so the mass is applied again,
        // after the flag.
        world().module<PhysicsWorld>().applyMass(*this);
    }
}

void RigidBody::addForce(vec2 force) {
    if (!check(*this, "the force is not a number", finite(force))) return;
    force = limited(*this, "force", force, kMaxPush);
    // The force adds up in the body until the next step; `true` wakes a sleeping body, which would
    // otherwise ignore it.
    if (body_) body_->ApplyForceToCenter(toB2(force), true);
}

void RigidBody::addImpulse(vec2 impulse) {
    if (!check(*this, "the impulse is not a number", finite(impulse))) return;
    impulse = limited(*this, "impulse", impulse, kMaxPush);
    if (body_) body_->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

bool RigidBody::isSleeping() const {
    return body_ && !body_->IsAwake();
}

void RigidBody::wakeUp() {
    if (body_) body_->SetAwake(true);
}

void RigidBody::onEnable() {
    // Settings written straight into the fields (a loaded scene) are checked here.
    mass_ = heldToMass(*this, mass_);
    if (!check(*this, "the damping must be 0 or more",
               linearDamping_ >= 0.0f && angularDamping_ >= 0.0f && finite(linearDamping_) &&
                   finite(angularDamping_))) {
        // One message covers both dampings but each is mended by itself: -1 and 0.05 become 0 and
        // 0.05.
        linearDamping_ = finite(linearDamping_) ? std::max(linearDamping_, 0.0f) : 0.0f;
        angularDamping_ = finite(angularDamping_) ? std::max(angularDamping_, 0.0f) : 0.0f;
    }
    if (!check(*this, "the gravity scale is not a number", finite(gravityScale_)))
        gravityScale_ = 1.0f;
    // NaN has to go before the limits below: its length fails the comparison, and scaling it would
    // give NaN again.
    if (!finite(velocity_)) velocity_ = vec2(0.0f);
    if (!finite(angularVelocity_)) angularVelocity_ = 0.0f;
    velocity_ = limited(*this, "velocity", velocity_, kMaxSpeed);
    angularVelocity_ =
        limited(*this, "angular velocity", vec2(angularVelocity_, 0.0f), kMaxSpeed).x;
    gravityScale_ = limited(*this, "gravity scale", vec2(gravityScale_, 0.0f),
                            static_cast<float>(ranges::scale.hi))
                        .x;
    world().module<PhysicsWorld>().addBody(*this);
}

void RigidBody::onDisable() {
    if (PhysicsWorld* physics = world().findModule<PhysicsWorld>()) physics->removeBody(*this);
}

} // namespace engine
