// The end of objects and components: destroys, their hooks, and the memory released after the
// frame.
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

// Only queues the target, or schedules the queueing when there is a delay; hooks run later, from
// runPendingDestroys().
void World::destroy(Object* target, float delay) {
    if (!target || !target->alive()) {
        log::error("destroy: the object is none or already destroyed");
        return;
    }
    if (delay > 0.0f) {
        // A delayed destroy is a call owned by the world, so it does not die with a component.
        Ref<Object> ref(target);
        // The target may die before the delay is over; the reference then gives null and the call
        // does nothing.
        calls_.addWorldCall(
            [this, ref] {
                if (Object* o = ref.get()) destroy(o);
            },
            clock_.now + delay);
        return;
    }
    if (auto* o = dynamic_cast<SceneObject*>(target)) {
        // A scene object is queued once, however often its destroy is requested before the queue
        // runs.
        if (o->pendingDestroy_) return;
        o->pendingDestroy_ = true;
    } else if (auto* c = dynamic_cast<Transform*>(target)) {
        log::error("destroy: the transform of \"{}\" cannot be removed", c->object().path());
        return;
    }
    pendingDestroy_.emplace_back(target);
}

void World::runPendingDestroys() {
    // Hooks may queue further destroys and make the vector grow, so the loop goes by index and
    // reads the size each time; those additions are handled in this same run.
    for (std::size_t i = 0; i < pendingDestroy_.size(); ++i)
        if (Object* o = pendingDestroy_[i].get()) destroyNow(o);
    pendingDestroy_.clear();
}

void World::destroyNow(Object* target) {
    if (!target || !target->alive()) {
        log::error("destroyNow: the object is none or already destroyed");
        return;
    }
    if (auto* c = dynamic_cast<Component*>(target)) {
        if (dynamic_cast<Transform*>(c)) {
            log::error("destroy: the transform of \"{}\" cannot be removed", c->object().path());
            return;
        }
        destroyComponentNow(*c);
        return;
    }
    auto& o = static_cast<SceneObject&>(*target);
    if (o.destroyed_) return;
    destroyTree(o);
    // Ownership moves to the graveyard instead of ending here, because a hook of this very object
    // may still be on the call stack.
    if (auto owned = detach(o)) graveyardObjects_.push_back(std::move(owned));
}

void World::destroyTree(SceneObject& o) {
    // Every hook of the tree sees it whole: first all disables, then all destroys.
    disableTree(o);
    finishTree(o);
}

void World::disableTree(SceneObject& o) {
    // Set before any hook runs, so that destroying the same object again from a hook returns
    // early.
    o.destroyed_ = true;
    eachModule([&](WorldModule& m) { m.objectDestroyed(o); });
    const bool wasActive = o.activeInHierarchy_;
    o.activeInHierarchy_ = false;
    if (wasActive) stopRoutinesOf(o);
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.destroyed_ || !c.live_) continue;
        // Cleared and unregistered before the hook, so the component already reads as not live
        // inside onDisable and cannot get the hook twice.
        c.live_ = false;
        unregisterHooks(c);
        invoke(c, "onDisable", [&] { c.onDisable(); });
    }
    // A hook above may have moved some children away already.
    for (std::size_t i = 0; i < o.transform_->children_.size(); ++i) {
        SceneObject& child = *o.transform_->children_[i];
        if (!child.destroyed_) disableTree(child);
    }
}

// Parents' components end before those of their children, but the object itself is marked dead
// only after its whole subtree, so it is still alive during its descendants' onDestroy.
void World::finishTree(SceneObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (!c.destroyed_) endComponent(c);
    }
    for (std::size_t i = 0; i < o.transform_->children_.size(); ++i)
        finishTree(*o.transform_->children_[i]);
    o.markDead();
}

void World::endComponent(Component& c) {
    c.destroyed_ = true;
    // A component whose onCreate never ran gets no onDestroy, but its calls and routines are still
    // removed.
    if (c.created_) invoke(c, "onDestroy", [&] { c.onDestroy(); });
    calls_.remove(c, nullptr);
    routines_.stopOwnedBy(c);
    c.markDead();
}

void World::destroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    SceneObject& o = *c.object_;
    if (c.live_) {
        c.live_ = false;
        unregisterHooks(c);
        invoke(c, "onDisable", [&] { c.onDisable(); });
    }
    endComponent(c);
    // Looked up only after the hooks, which may have changed the component list and shifted
    // positions.
    auto it = std::find_if(o.components_.begin(), o.components_.end(),
                           [&](const auto& p) { return p.get() == &c; });
    if (it != o.components_.end()) {
        graveyardComponents_.push_back(std::move(*it));
        o.components_.erase(it);
    }
}

void World::releaseGraveyard() {
    // Inside a step or a resuming routine, code of a dead object may still be running, so its
    // memory is kept until a later call.
    if (stepDepth_ > 0 || routines_.resuming()) return;
    // Routine frames of the dead may still point into them; they were stopped, drop them.
    routines_.sweep();
    // Moved to locals first, so that anything a destructor adds to the graveyard goes into the
    // members and not into a vector being cleared.
    auto objects = std::move(graveyardObjects_);
    auto components = std::move(graveyardComponents_);
    objects.clear();
    components.clear();
}

void World::quit() {
    // References are collected before any hook runs, because onQuit may destroy objects;
    // components that died meanwhile are skipped.
    std::vector<Ref<Component>> all;
    forEachObject(
        [&](SceneObject& o) {
            for (const auto& c : o.components_)
                all.emplace_back(c.get());
        },
        true);
    for (auto& r : all)
        if (Component* c = r.get()) invoke(*c, "onQuit", [&] { c->onQuit(); });
}

} // namespace engine
