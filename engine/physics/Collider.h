#pragma once

#include <cstdint>
#include <string_view>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/ColliderOutline.h"

class b2Fixture;

namespace engine {

class PhysicsWorld;
class RigidBody;

// A shape of its object for contacts and queries. Without a rigid body on the object or above
// it, a collider is static and follows its transform (moved, turned about z, scaled,
// reparented); with one it moves with that body. Settings take effect before the next physics
// step or query.
class Collider : public Behaviour {
    ENGINE_COMPONENT(Collider, Behaviour)

    // A trigger reports overlaps (onTriggerBegin/End) and is found by queries, but pushes
    // nothing.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    // The shape's centre in the object's local space.
    vec2 offset() const { return offset_; }
    void setOffset(vec2 offset);
    // Contact response: 0 slides freely; bounciness 0 stops, 1 bounces back fully.
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    // The world rectangle around the shape, from the transform as it is now.
    Bounds2D bounds() const;
    // The shape in world space, from the given local-to-world matrix.
    virtual ColliderOutline outline(const glm::mat4& localToWorld) const = 0;
    // The rigid body that carries this collider, as of the last physics step or query; none
    // while it is static.
    RigidBody* attachedBody() const { return body_; }
    // Whether `point` (world) lies inside or on the shape.
    bool overlapsPoint(vec2 point) const;

    void onEnable() final;
    void onDisable() final;
    void onSettingsApplied() override;

    template <class V>
    static void describe(V& v) {
        v("isTrigger", &Collider::isTrigger_);
        v("offset", &Collider::offset_, ranges::position);
        v("friction", &Collider::friction_, ranges::ratio);
        v("bounciness", &Collider::bounciness_, ranges::ratio);
    }

protected:
    // Subclasses call this when their shape settings change.
    void shapeChanged();
    // Logs (once until the settings change) that the authored size cannot be used.
    void reportBadSize(std::string_view what) const;
    void clearBadSize() { reportedBadSize_ = false; }

private:
    friend class PhysicsWorld;

    void settingsChanged();

    bool isTrigger_ = false;
    vec2 offset_{0.0f};
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;

    // Kept by the physics world while the collider takes part.
    b2Fixture* fixture_ = nullptr;
    RigidBody* body_ = nullptr;
    ColliderOutline built_;    // in the carrier's frame, as last handed to the simulation
    std::uint32_t serial_ = 0; // order of first entry into physics; fixes the query order
    bool queued_ = false;      // waiting in the physics world's sync list
    bool rebuild_ = false;     // settings changed: rebuild even if the outline did not
    mutable bool reportedBadSize_ = false;
    bool reportedUnusable_ = false;
};

} // namespace engine
