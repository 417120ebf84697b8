/*
 * Passes a component's requests for delayed calls and routines to the schedulers of its world,
 * which it reaches through its scene object. The component must therefore be attached before these
 * are used. Destroyed components are refused new work, and switching a behaviour on or off lets
 * the world bring its live state in line.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const {
    return object_->transform();
}
World& Component::world() const {
    return object_->world();
}
const std::string& Component::name() const {
    return object_->name();
}

// ---- delayed calls ----------------------------------------------------------------------------

void Component::addCall(MethodKey key, std::function<void()> fn, float delay, float interval) {
    // The destroyed flag is already set when onDestroy runs, so a call requested from that hook is
    // refused too.
    if (destroyed_) {
        log::error("callLater on a destroyed {}", typeInfo().name);
        return;
    }
    World& w = world();
    // A negative delay counts as 0, due at the current game time. The interval is passed unclamped
    // because a negative one means the call runs once.
    w.calls_.add(*this, key, std::move(fn), w.clock_.now + std::max(delay, 0.0f), interval);
}

void Component::removeCalls(const MethodKey* key) {
    world().calls_.remove(*this, key);
}

void Component::cancelAllCalls() {
    removeCalls(nullptr);
}

bool Component::hasCall(const MethodKey& key) const {
    return world().calls_.has(*this, key);
}

// ---- routines ---------------------------------------------------------------------------------

RoutineId Component::startRoutine(Routine routine) {
    if (destroyed_) {
        log::error("startRoutine on a destroyed {}", typeInfo().name);
        return 0;
    }
    // Deactivation stops routines, so one started on an inactive object is refused; 0 is returned
    // when nothing was started.
    if (!object_->activeInHierarchy()) {
        log::error("startRoutine: \"{}\" is inactive", object_->path());
        return 0;
    }
    if (!routine.valid()) return 0;
    World& w = world();
    return w.routines_.start(*this, std::move(routine), w.clock_);
}

void Component::stopRoutine(RoutineId id) {
    world().routines_.stop(id);
}

void Component::stopAllRoutines() {
    world().routines_.stopOwnedBy(*this);
}

// ---- behaviour --------------------------------------------------------------------------------

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before attachment only the flag changes, since world() needs the object.
    if (isAttached() && !isDestroyed()) world().syncComponent(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && isAttached() && object().activeInHierarchy();
}

} // namespace engine
