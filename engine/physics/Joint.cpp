/*
 * Holds the settings joints share and tells the physics world when a joint arrives, leaves or must
 * be made again. Setters store their value before calling settingsChanged, so the new joint is
 * made from it.
 */
#include "engine/physics/Joint.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

void Joint::setConnectedBody(Ref<RigidBody> body) {
    connectedBody_ = std::move(body);
    settingsChanged();
}

void Joint::setAnchor(vec2 anchor) {
    anchor_ = anchor;
    settingsChanged();
}

void Joint::setConnectedAnchor(vec2 anchor) {
    connectedAnchor_ = anchor;
    settingsChanged();
}

void Joint::setAutoConnectAnchor(bool on) {
    autoConnectAnchor_ = on;
    settingsChanged();
}

void Joint::setCollideConnected(bool on) {
    collideConnected_ = on;
    settingsChanged();
}

void Joint::onEnable() {
    world().module<PhysicsWorld>().addJoint(*this);
}

void Joint::onDisable() {
    if (PhysicsWorld* physics = world().findModule<PhysicsWorld>()) physics->removeJoint(*this);
}

void Joint::settingsChanged() {
    // Cleared even when the joint is not live, so a problem that remains after the change can be
    // reported again.
    reportedProblem_ = false;
    if (!isLive()) return;
    if (PhysicsWorld* physics = world().findModule<PhysicsWorld>()) physics->reconnect(*this);
}

} // namespace engine
