// Which objects and components are active, and the per-frame hook lists they join.
#include "engine/core/World.h"

namespace engine {
namespace {

// The position in this array is the list number used for hooks_, hookSlots_ and runHooks, so a
// change of order must be made in all of them.
constexpr std::uint32_t kListBits[4] = {kHookPhysicsStep, kHookUpdate, kHookAfterUpdate,
                                        kHookImmediateGui};

} // namespace

// The batch holds back onCreate and onEnable until its destructor runs, when the whole subtree has
// its new flags. Without it, a hook could see a parent active and its children not yet.
void World::refreshActive(SceneObject& object) {
    ActivationBatch batch(*this);
    refreshActiveTree(object);
}

// Works from the top down, because each object reads its parent's activeInHierarchy_, which must
// already be up to date.
void World::refreshActiveTree(SceneObject& object) {
    const Transform* parent = object.transform_->parent();
    const bool parentActive = parent ? parent->object().activeInHierarchy_ : true;
    const bool active = parentActive && object.activeSelf_ && !object.destroyed_;
    if (active != object.activeInHierarchy_) {
        object.activeInHierarchy_ = active;
        if (!active) stopRoutinesOf(object);
    }
    // Runs even when the flag did not change, since a component's own state may have.
    syncComponents(object);
    // Hooks may reshape the tree; walk a snapshot and skip what left it.
    std::vector<Ref<SceneObject>> children;
    for (const auto& c : object.transform_->children_)
        children.emplace_back(c.get());
    for (auto& c : children)
        if (SceneObject* child = c.get())
            if (child->transform_->parent_ == object.transform_) refreshActiveTree(*child);
}

void World::stopRoutinesOf(const SceneObject& object) {
    for (const auto& c : object.components_)
        if (c->alive()) routines_.stopOwnedBy(*c);
}

void World::syncComponents(SceneObject& object) {
    if (activationDefer_ > 0 && object.activeInHierarchy_) {
        // The object is queued whole. Only its live components are looked at now, as they alone
        // can need an onDisable.
        deferred_.emplace_back(&object);
        // Deactivation is never deferred.
        for (std::size_t i = 0; i < object.components_.size(); ++i)
            if (object.components_[i]->live_) syncComponent(*object.components_[i]);
        return;
    }
    // Hooks may add or destroy components, so this walks a snapshot of Refs and skips those that
    // have become null.
    std::vector<Ref<Component>> comps;
    comps.reserve(object.components_.size());
    for (const auto& c : object.components_)
        comps.emplace_back(c.get());
    for (auto& c : comps)
        if (Component* comp = c.get()) syncComponent(*comp);
}

// Brings one component in line with its object: onCreate once, at the first activation, then
// onEnable or onDisable whenever live_ differs from what is wanted. Each flag is set before its
// hook runs, so a hook that leads back here does not trigger the same call again.
void World::syncComponent(Component& c) {
    if (c.destroyed_) return;
    SceneObject& o = *c.object_;
    if (o.activeInHierarchy_ && !c.created_) {
        if (activationDefer_ > 0) {
            deferred_.emplace_back(&o);
            return;
        }
        c.created_ = true;
        invoke(c, "onCreate", [&] { c.onCreate(); });
        if (c.destroyed_) return;
    }
    // Worked out after onCreate, which may have changed the answer.
    const bool want = o.activeInHierarchy_ && c.created_ && c.wantsToBeLive();
    if (want && !c.live_) {
        if (activationDefer_ > 0) {
            deferred_.emplace_back(&o);
            return;
        }
        c.live_ = true;
        // A component that has started rejoins the hook lists at once; a new one waits in
        // pendingStart_, so its onStart comes before its first onUpdate.
        if (c.started_) {
            registerHooks(c);
        } else if (!c.inPendingStart_) {
            c.inPendingStart_ = true;
            pendingStart_.emplace_back(&c);
        }
        invoke(c, "onEnable", [&] { c.onEnable(); });
    } else if (!want && c.live_) {
        c.live_ = false;
        unregisterHooks(c);
        invoke(c, "onDisable", [&] { c.onDisable(); });
    }
}

World::ActivationBatch::ActivationBatch(World& world) : world_(world) {
    ++world_.activationDefer_;
}

World::ActivationBatch::~ActivationBatch() {
    // Only the outermost batch goes on. The counter is 0 by then, so the syncs below run their
    // hooks instead of queueing again.
    if (--world_.activationDefer_ > 0) return;
    while (!world_.deferred_.empty()) {
        // Moved out before the walk, because a hook may open a batch of its own and add to
        // deferred_. An object queued twice does no harm: the second sync finds nothing left to
        // change.
        auto objects = std::move(world_.deferred_);
        world_.deferred_.clear();
        for (auto& r : objects)
            if (SceneObject* o = r.get()) world_.syncComponents(*o);
    }
}

// ---- per-frame hook lists ---------------------------------------------------------------------

void World::registerHooks(Component& c) {
    const std::uint32_t mask = c.typeInfo().hooks;
    for (int k = 0; k < 4; ++k)
        if ((mask & kListBits[k]) && c.hookSlots_[k] < 0) {
            c.hookSlots_[k] = static_cast<std::int32_t>(hooks_[k].items.size());
            hooks_[k].items.push_back(&c);
        }
}

void World::unregisterHooks(Component& c) {
    for (int k = 0; k < 4; ++k)
        if (c.hookSlots_[k] >= 0) {
            // Leaves a hole rather than erasing, which would shift the slots of later components
            // and upset a pass that is walking the list.
            hooks_[k].items[static_cast<std::size_t>(c.hookSlots_[k])] = nullptr;
            ++hooks_[k].holes;
            c.hookSlots_[k] = -1;
        }
}

template <void (Component::*Hook)()>
void World::runHooks(int list, const char* name) {
    HookList& h = hooks_[list];
    // Keeps compact from moving entries while this pass, or one around it, still walks the list by
    // index.
    ++h.iterating;
    // Components enabled during the pass wait for the next frame.
    const std::size_t n = h.items.size();
    Component* const* items = h.items.data();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = items[i];
        if (!c) continue;
        // Catching per component lets the others run and makes sure the iterating count is lowered
        // again.
        try {
            (c->*Hook)();
        } catch (const std::exception& e) {
            reportHookError(*c, name, e.what());
        } catch (...) {
            reportHookError(*c, name, "unknown exception");
        }
        items = h.items.data(); // a hook may have grown the list
    }
    --h.iterating;
    compact(list);
}

// The template's body is in this .cpp, so a hook that another one runs needs its instantiation
// here.
template void World::runHooks<&Component::onPhysicsStep>(int, const char*);
template void World::runHooks<&Component::onUpdate>(int, const char*);
template void World::runHooks<&Component::onAfterUpdate>(int, const char*);
template void World::runHooks<&Component::onImmediateGui>(int, const char*);

void World::reportHookError(Component& c, const char* hook, const char* what) {
    log::error("{} of {} on \"{}\" failed: {}", hook, c.typeInfo().name, c.object().path(), what);
}

void World::compact(int list) {
    HookList& h = hooks_[list];
    // Waits until more than half the entries are holes: with 10 entries, 5 holes stay and a sixth
    // shrinks the list to 4. The order is kept.
    if (h.iterating > 0 || h.holes * 2 <= h.items.size()) return;
    std::size_t out = 0;
    for (Component* c : h.items)
        if (c) {
            // Each slot must follow its component, or unregisterHooks would clear another one's
            // entry.
            c->hookSlots_[list] = static_cast<std::int32_t>(out);
            h.items[out++] = c;
        }
    h.items.resize(out);
    h.holes = 0;
}

void World::runPendingStarts() {
    // Starts may enable more components; those start in this same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        if (!c) continue;
        c->inPendingStart_ = false;
        // A component disabled before its start is dropped here; syncComponent queues it again
        // when it next goes live.
        if (!c->live_ || c->started_) continue;
        c->started_ = true;
        invoke(*c, "onStart", [&] { c->onStart(); });
        // onStart may have disabled the component, hence the second look. If it was also enabled
        // again, it is already in the lists, and registerHooks skips slots that are taken.
        if (c->live_ && !c->destroyed_) registerHooks(*c);
    }
    pendingStart_.clear();
}

} // namespace engine
