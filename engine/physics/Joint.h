#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/RigidBody.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class PhysicsWorld;

// Ties the rigid body on its object to a connected body, or to a fixed point in the world when
// there is none. The joint is made at the next physics step once both bodies are in the
// simulation, and made again if one of them leaves and comes back. Anchors are in the local
// space of their objects (the connected anchor is in world space when there is no connected
// body).
class Joint : public Behaviour {
    ENGINE_COMPONENT(Joint, Behaviour)

    const Ref<RigidBody>& connectedBody() const { return connectedBody_; }
    void setConnectedBody(Ref<RigidBody> body);
    vec2 anchor() const { return anchor_; }
    void setAnchor(vec2 anchor);
    vec2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(vec2 anchor);
    // When set, the connected anchor is taken where this joint's anchor lies as the joint is
    // made, so the bodies keep the places they were authored in. On by default for hinges.
    bool autoConnectAnchor() const { return autoConnectAnchor_; }
    void setAutoConnectAnchor(bool on);
    // Whether the two bodies still collide with each other.
    bool collideConnected() const { return collideConnected_; }
    void setCollideConnected(bool on);

    // Whether the joint is in the simulation now.
    bool isConnected() const { return joint_ != nullptr; }

    void onEnable() final;
    void onDisable() final;
    void onSettingsApplied() override { settingsChanged(); }

    template <class V>
    static void describe(V& v) {
        v("connectedBody", &Joint::connectedBody_);
        v("anchor", &Joint::anchor_, ranges::position);
        v("connectedAnchor", &Joint::connectedAnchor_, ranges::position);
        v("autoConnectAnchor", &Joint::autoConnectAnchor_);
        v("collideConnected", &Joint::collideConnected_);
    }

protected:
    explicit Joint(bool autoConnectAnchor) : autoConnectAnchor_(autoConnectAnchor) {}

    // Makes the simulation's joint between two bodies; the anchors are in world space.
    virtual b2Joint* make(b2World& world, b2Body& own, b2Body& other, vec2 anchor,
                          vec2 connectedAnchor) = 0;
    // Subclasses call this when a setting changes: the joint is made again.
    void settingsChanged();
    b2Joint* simulated() const { return joint_; }

private:
    friend class PhysicsWorld;

    Ref<RigidBody> connectedBody_;
    vec2 anchor_{0.0f};
    vec2 connectedAnchor_{0.0f};
    bool autoConnectAnchor_;
    bool collideConnected_ = false;

    b2Joint* joint_ = nullptr;
    bool pending_ = false;
    bool reportedProblem_ = false;
};

} // namespace engine
