#include "engine/physics/RigidBody.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Box2d.h"

namespace engine {

using physics::finite;
using physics::toB2;
using physics::toVec;

namespace {

// The lightest body the solver handles well next to ordinary ones.
constexpr float kMinMass = 1e-3f;

bool check(const RigidBody& b, const char* what, bool ok) {
    if (!ok) log::error("RigidBody on \"{}\": {}", b.object().path(), what);
    return ok;
}

} // namespace

void RigidBody::onSettingsApplied() {
    // Through the setters, so that a body already in the simulation takes the new values.
    if (!body_) return;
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

vec2 RigidBody::velocity() const {
    return body_ ? toVec(body_->GetLinearVelocity()) : velocity_;
}

void RigidBody::setVelocity(vec2 velocity) {
    if (!check(*this, "the velocity is not a number", finite(velocity))) return;
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(toB2(velocity));
}

float RigidBody::angularVelocity() const {
    return body_ ? glm::degrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void RigidBody::setAngularVelocity(float degreesPerSecond) {
    if (!check(*this, "the angular velocity is not a number", finite(degreesPerSecond))) return;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void RigidBody::setGravityScale(float scale) {
    if (!check(*this, "the gravity scale is not a number", finite(scale))) return;
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        body_->SetAwake(true);
    }
}

void RigidBody::setMass(float mass) {
    if (!check(*this, "the mass must be above 0", mass > 0.0f && finite(mass))) mass = kMinMass;
    mass_ = std::max(mass, kMinMass);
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
        world().module<PhysicsWorld>().applyMass(*this);
    }
}

void RigidBody::addForce(vec2 force) {
    if (!check(*this, "the force is not a number", finite(force))) return;
    if (body_) body_->ApplyForceToCenter(toB2(force), true);
}

void RigidBody::addImpulse(vec2 impulse) {
    if (!check(*this, "the impulse is not a number", finite(impulse))) return;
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
    if (!check(*this, "the mass must be above 0", mass_ > 0.0f && finite(mass_))) mass_ = kMinMass;
    mass_ = std::max(mass_, kMinMass);
    if (!check(*this, "the damping must be 0 or more",
               linearDamping_ >= 0.0f && angularDamping_ >= 0.0f && finite(linearDamping_) &&
                   finite(angularDamping_))) {
        linearDamping_ = finite(linearDamping_) ? std::max(linearDamping_, 0.0f) : 0.0f;
        angularDamping_ = finite(angularDamping_) ? std::max(angularDamping_, 0.0f) : 0.0f;
    }
    if (!check(*this, "the gravity scale is not a number", finite(gravityScale_)))
        gravityScale_ = 1.0f;
    if (!finite(velocity_)) velocity_ = vec2(0.0f);
    if (!finite(angularVelocity_)) angularVelocity_ = 0.0f;
    world().module<PhysicsWorld>().addBody(*this);
}

void RigidBody::onDisable() {
    if (PhysicsWorld* physics = world().findModule<PhysicsWorld>()) physics->removeBody(*this);
}

} // namespace engine
