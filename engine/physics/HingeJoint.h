#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Lets the two bodies turn freely about one shared point (a link of a chain, a door), within
// limits if asked, driven by a motor if asked. Angles in degrees, counter-clockwise.
class HingeJoint final : public Joint {
    ENGINE_COMPONENT(HingeJoint, Joint)

    HingeJoint() : Joint(true) {}

    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    // The connected body's turn relative to this one, from the pose the joint was made in.
    float lowerAngle() const { return lowerAngle_; }
    float upperAngle() const { return upperAngle_; }
    void setLimits(float lowerDegrees, float upperDegrees);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    float motorSpeed() const { return motorSpeed_; } // degrees per second
    void setMotorSpeed(float degreesPerSecond);
    float maxMotorTorque() const { return maxMotorTorque_; } // newton metres
    void setMaxMotorTorque(float torque);

    // The current turn (degrees) of the joint; 0 while it is not in the simulation.
    float angle() const;

    template <class V>
    static void describe(V& v) {
        v("useLimits", &HingeJoint::useLimits_);
        v("lowerAngle", &HingeJoint::lowerAngle_, ranges::angle);
        v("upperAngle", &HingeJoint::upperAngle_, ranges::angle);
        v("useMotor", &HingeJoint::useMotor_);
        v("motorSpeed", &HingeJoint::motorSpeed_, ranges::angle);
        v("maxMotorTorque", &HingeJoint::maxMotorTorque_, ranges::force);
    }

protected:
    b2Joint* make(b2World& world, b2Body& own, b2Body& other, vec2 anchor,
                  vec2 connectedAnchor) override;

private:
    bool useLimits_ = false;
    float lowerAngle_ = 0.0f;
    float upperAngle_ = 0.0f;
    bool useMotor_ = false;
    float motorSpeed_ = 0.0f;
    float maxMotorTorque_ = 1000.0f;
};

} // namespace engine
