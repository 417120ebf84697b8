#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class PhysicsWorld;

// Puts its object into the simulation: the colliders on the object and below it (down to the
// next rigid body) move with it, and after each physics step the body sets the object's world
// position (x, y) and its turn about z. Moving the transform by hand teleports the body.
// Units: world units, seconds, degrees; mass in kilograms.
class RigidBody final : public Behaviour {
    ENGINE_COMPONENT(RigidBody, Behaviour)

    enum class BodyType {
        Dynamic,   // moved by gravity, forces and contacts
        Kinematic, // moved only by its velocity or its transform; pushes dynamic bodies
        Static,    // moved only by its transform
    };

    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);

    vec2 velocity() const;
    void setVelocity(vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    // The whole body's mass, spread over its colliders by their areas.
    float mass() const { return mass_; }
    void setMass(float mass);
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float damping);
    float angularDamping() const { return angularDamping_; }
    void setAngularDamping(float damping);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool fixed);

    // A force (newtons) at the centre of mass during the next physics step.
    void addForce(vec2 force);
    // A change of momentum at once (newton seconds) at the centre of mass.
    void addImpulse(vec2 impulse);
    bool isSleeping() const;
    void wakeUp();

    void onEnable() override;
    void onDisable() override;
    void onSettingsApplied() override;

    template <class V>
    static void describe(V& v) {
        v("bodyType", &RigidBody::bodyType_);
        v("gravityScale", &RigidBody::gravityScale_, ranges::scale);
        v("mass", &RigidBody::mass_, ranges::mass);
        v("linearDamping", &RigidBody::linearDamping_, ranges::ratio);
        v("angularDamping", &RigidBody::angularDamping_, ranges::ratio);
        v("fixedRotation", &RigidBody::fixedRotation_);
    }

private:
    friend class PhysicsWorld;

    BodyType bodyType_ = BodyType::Dynamic;
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    bool fixedRotation_ = false;
    // Kept while the body is out of the simulation.
    vec2 velocity_{0.0f};
    float angularVelocity_ = 0.0f;

    b2Body* body_ = nullptr;
    vec2 writtenPosition_{0.0f}; // the pose last taken from or given to the transform
    float writtenAngle_ = 0.0f;
    bool queued_ = false;
};

} // namespace engine

ENGINE_ENUM_NAMES(engine::RigidBody::BodyType, "Dynamic", "Kinematic", "Static")
