/*
 * Passes a collider's arrival, departure and changes on to the physics world. A shape change only
 * queues the collider, while other settings also mark it for a rebuild. Bounds and point tests go
 * round the simulation: they build a fresh outline from the transform at the time of the call.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::setTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    settingsChanged();
}

void Collider::setOffset(vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void Collider::setFriction(float friction) {
    friction_ = friction;
    settingsChanged();
}

void Collider::setBounciness(float bounciness) {
    bounciness_ = bounciness;
    settingsChanged();
}

Bounds2D Collider::bounds() const {
    return outline(transform().localToWorld()).bounds();
}

bool Collider::overlapsPoint(vec2 point) const {
    return outline(transform().localToWorld()).contains(point);
}

void Collider::onEnable() {
    world().module<PhysicsWorld>().addCollider(*this);
}

void Collider::onDisable() {
    if (PhysicsWorld* physics = world().findModule<PhysicsWorld>()) physics->removeCollider(*this);
}

void Collider::onSettingsApplied() {
    // Any setting may have changed: the size report and the fixture start over.
    clearBadSize();
    settingsChanged();
}

void Collider::shapeChanged() {
    if (!isLive()) return;
    if (PhysicsWorld* physics = world().findModule<PhysicsWorld>()) physics->queue(*this);
}

void Collider::settingsChanged() {
    // Set before the live check in shapeChanged, so a change made while the collider is not live
    // still leaves its mark.
    rebuild_ = true;
    shapeChanged();
}

void Collider::reportBadSize(std::string_view what) const {
    // An unattached collider has no object to name, so the flag stays clear and a later check can
    // still report.
    if (reportedBadSize_ || !isAttached()) return;
    reportedBadSize_ = true;
    log::error("{} on \"{}\": {} must be above 0; the smallest size ({}) is used instead",
               typeInfo().name, object().path(), what, ColliderOutline::kMinSize);
}

} // namespace engine
