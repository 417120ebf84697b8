#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Keeps the two anchors at a fixed distance, like a rigid rod; as a rope, only from growing
// apart beyond it.
class DistanceJoint final : public Joint {
    ENGINE_COMPONENT(DistanceJoint, Joint)

    DistanceJoint() : Joint(false) {}

    // World units; 0 or less takes the distance between the anchors as the joint is made.
    float distance() const { return distance_; }
    void setDistance(float distance);
    bool rope() const { return rope_; }
    void setRope(bool rope);

    // The distance between the anchors now; 0 while the joint is not in the simulation.
    float currentDistance() const;

    template <class V>
    static void describe(V& v) {
        v("distance", &DistanceJoint::distance_, ranges::extent);
        v("rope", &DistanceJoint::rope_);
    }

protected:
    b2Joint* make(b2World& world, b2Body& own, b2Body& other, vec2 anchor,
                  vec2 connectedAnchor) override;

private:
    float distance_ = 0.0f;
    bool rope_ = false;
};

} // namespace engine
