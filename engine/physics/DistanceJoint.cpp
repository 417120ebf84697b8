/*
 * Makes a Box2D distance joint that acts as a rod or a rope. A changed setting has the joint made
 * again instead of altering the running one.
 */
#include "engine/physics/DistanceJoint.h"

#include "engine/physics/detail/Box2d.h"

namespace engine {

void DistanceJoint::setDistance(float distance) {
    distance_ = distance;
    settingsChanged();
}

void DistanceJoint::setRope(bool rope) {
    rope_ = rope;
    settingsChanged();
}

float DistanceJoint::currentDistance() const {
    const auto* j = static_cast<const b2DistanceJoint*>(simulated());
    return j ? j->GetCurrentLength() : 0.0f;
}

b2Joint* DistanceJoint::make(b2World& world, b2Body& own, b2Body& other, vec2 anchor,
                             vec2 connectedAnchor) {
    b2DistanceJointDef def;
    def.bodyA = &own;
    def.bodyB = &other;
    // Box2D keeps each anchor in its own body's frame, so the world positions are converted
    // separately.
    def.localAnchorA = own.GetLocalPoint(physics::toB2(anchor));
    def.localAnchorB = other.GetLocalPoint(physics::toB2(connectedAnchor));
    def.collideConnected = collideConnected();
    // A distance that is zero, negative or not finite is replaced by the anchors' own: (0,0) and
    // (3,4) give 5.
    const float length = distance_ > 0.0f && physics::finite(distance_)
                             ? distance_
                             : glm::length(connectedAnchor - anchor);
    // With equal limits the joint is a rod; a rope only holds the upper one.
    def.length = length;
    def.maxLength = length;
    def.minLength = rope_ ? 0.0f : length;
    return world.CreateJoint(&def);
}

} // namespace engine
