/*
 * Makes a Box2D revolute joint, with degrees outside and radians inside. Limits, torque and the
 * two switches go through settingsChanged, which has the joint made again; motor speed alone is
 * written straight to the running joint.
 */
#include "engine/physics/HingeJoint.h"

#include <algorithm>

#include "engine/physics/detail/Box2d.h"

namespace engine {

void HingeJoint::setUseLimits(bool on) {
    useLimits_ = on;
    settingsChanged();
}

void HingeJoint::setLimits(float lowerDegrees, float upperDegrees) {
    lowerAngle_ = lowerDegrees;
    upperAngle_ = upperDegrees;
    settingsChanged();
}

void HingeJoint::setUseMotor(bool on) {
    useMotor_ = on;
    settingsChanged();
}

void HingeJoint::setMotorSpeed(float degreesPerSecond) {
    motorSpeed_ = degreesPerSecond;
    // A speed that is not finite is stored but not passed on, so the running joint keeps its last
    // speed.
    if (auto* j = static_cast<b2RevoluteJoint*>(simulated()))
        if (physics::finite(degreesPerSecond)) j->SetMotorSpeed(glm::radians(degreesPerSecond));
}

void HingeJoint::setMaxMotorTorque(float torque) {
    maxMotorTorque_ = torque;
    settingsChanged();
}

float HingeJoint::angle() const {
    const auto* j = static_cast<const b2RevoluteJoint*>(simulated());
    return j ? glm::degrees(j->GetJointAngle()) : 0.0f;
}

b2Joint* HingeJoint::make(b2World& world, b2Body& own, b2Body& other, vec2 anchor,
                          vec2 connectedAnchor) {
    auto number = [](float v) { return physics::finite(v) ? v : 0.0f; };
    b2RevoluteJointDef def;
    def.bodyA = &own;
    def.bodyB = &other;
    def.localAnchorA = own.GetLocalPoint(physics::toB2(anchor));
    def.localAnchorB = other.GetLocalPoint(physics::toB2(connectedAnchor));
    // The present pose becomes angle 0, so a joint made again measures its limits from the pose at
    // that moment.
    def.referenceAngle = other.GetAngle() - own.GetAngle();
    def.collideConnected = collideConnected();
    def.enableLimit = useLimits_;
    const float lower = glm::radians(number(lowerAngle_));
    const float upper = glm::radians(number(upperAngle_));
    // Box2D needs the lower limit not to exceed the upper, so 30 and -45 become -45 to 30.
    def.lowerAngle = std::min(lower, upper);
    def.upperAngle = std::max(lower, upper);
    def.enableMotor = useMotor_;
    def.motorSpeed = glm::radians(number(motorSpeed_));
    def.maxMotorTorque = std::max(number(maxMotorTorque_), 0.0f);
    return world.CreateJoint(&def);
}

} // namespace engine
