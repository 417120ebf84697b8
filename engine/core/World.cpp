#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

World* gCurrent = nullptr;

// Time comparisons allow for the float steps of a fixed frame (six 1/60 s frames are 0.1 s).
constexpr double kTimeEpsilon = 1e-6;

enum HookListIndex { kListPhysics = 0, kListUpdate = 1, kListAfterUpdate = 2, kListGui = 3 };
constexpr std::uint32_t kListBits[4] = {kHookPhysicsStep, kHookUpdate, kHookAfterUpdate,
                                        kHookImmediateGui};

} // namespace

struct World::Call {
    double due = 0.0;
    std::uint64_t seq = 0;
    Ref<Component> owner;
    MethodKey key;
    std::function<void()> fn;
    float interval = -1.0f;
    bool cancelled = false;
};

struct World::RoutineEntry {
    RoutineId id = 0;
    Ref<Component> owner;
    const Component* ownerRaw = nullptr;
    Routine routine;
    bool stopped = false;
    bool running = false;
};

// ---- world ------------------------------------------------------------------------------------

World::World() : scene_(std::make_unique<Scene>()), kept_(std::make_unique<Scene>()) {
    if (gCurrent) log::error("a second world was created while one exists");
    gCurrent = this;
    scene_->name_ = "Untitled";
    kept_->name_ = "Kept";
    kept_->kept_ = true;
    log::setFrame(0);
}

World::~World() {
    // Tear down without calling game hooks: the game is gone.
    for (auto& e : routines_)
        e->routine = Routine();
    routines_.clear();
    calls_.clear();
    for (Scene* s : {scene_.get(), kept_.get()})
        while (!s->roots_.empty()) {
            auto last = std::move(s->roots_.back());
            s->roots_.pop_back();
        }
    graveyardObjects_.clear();
    graveyardComponents_.clear();
    modules_.clear();
    if (gCurrent == this) gCurrent = nullptr;
}

World& World::current() {
    if (!gCurrent) throw std::logic_error("no world exists");
    return *gCurrent;
}

bool World::exists() {
    return gCurrent != nullptr;
}

void World::step(float dt) {
    ++stepDepth_;
    clock_.frame += 1;
    log::setFrame(clock_.frame);
    clock_.unscaledDelta = dt;
    clock_.delta = dt * clock_.scale;
    clock_.now += clock_.delta;
    clock_.unscaledNow += dt;

    forEachModule([&](WorldModule& m) { m.readInput(); });
    forEachModule([&](WorldModule& m) { m.userInterface(); });
    runPendingStarts();
    runPhysics();
    forEachModule([&](WorldModule& m) { m.pointerHooks(); });
    runHooks<&Component::onUpdate>(kListUpdate, "onUpdate");
    runCalls();
    runRoutines();
    forEachModule([&](WorldModule& m) { m.advanceTweens(); });
    forEachModule([&](WorldModule& m) { m.animate(); });
    runHooks<&Component::onAfterUpdate>(kListAfterUpdate, "onAfterUpdate");
    runHooks<&Component::onImmediateGui>(kListGui, "onImmediateGui");
    forEachModule([&](WorldModule& m) { m.draw(); });
    runPendingDestroys();
    forEachModule([&](WorldModule& m) { m.endFrame(); });
    --stepDepth_;
    releaseGraveyard();
}

void World::runPhysics() {
    physicsAccumulator_ += clock_.delta;
    physicsAccumulator_ = std::min(physicsAccumulator_, double{Time::kMaxPhysicsPerFrame});
    const float frameDelta = clock_.delta;
    while (physicsAccumulator_ + kTimeEpsilon >= Time::kPhysicsStep) {
        physicsAccumulator_ -= Time::kPhysicsStep;
        clock_.inPhysicsStep = true;
        clock_.delta = Time::kPhysicsStep;
        runHooks<&Component::onPhysicsStep>(kListPhysics, "onPhysicsStep");
        forEachModule([&](WorldModule& m) { m.physicsStep(Time::kPhysicsStep); });
        clock_.inPhysicsStep = false;
        clock_.delta = frameDelta;
    }
}

// ---- activation -------------------------------------------------------------------------------

void World::refreshActive(SceneObject& object) {
    ActivationBatch batch(*this);
    refreshActiveTree(object);
}

void World::refreshActiveTree(SceneObject& object) {
    const Transform* parent = object.transform_->parent();
    const bool parentActive = parent ? parent->object().activeInHierarchy_ : true;
    const bool active = parentActive && object.activeSelf_ && !object.destroyed_;
    if (active != object.activeInHierarchy_) {
        object.activeInHierarchy_ = active;
        if (!active) stopRoutinesOf(object);
    }
    syncComponents(object);
    // Hooks may reshape the tree; walk a snapshot and skip what left it.
    std::vector<Ref<SceneObject>> children;
    for (const auto& c : object.transform_->children_)
        children.emplace_back(c.get());
    for (auto& c : children)
        if (SceneObject* child = c.get())
            if (child->transform_->parent_ == object.transform_) refreshActiveTree(*child);
}

void World::syncComponents(SceneObject& object) {
    if (activationDefer_ > 0 && object.activeInHierarchy_) {
        deferred_.emplace_back(&object);
        // Deactivation is never deferred.
        for (std::size_t i = 0; i < object.components_.size(); ++i)
            if (object.components_[i]->live_) syncComponent(*object.components_[i]);
        return;
    }
    std::vector<Ref<Component>> comps;
    comps.reserve(object.components_.size());
    for (const auto& c : object.components_)
        comps.emplace_back(c.get());
    for (auto& c : comps)
        if (Component* comp = c.get()) syncComponent(*comp);
}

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
    const bool want = o.activeInHierarchy_ && c.created_ && c.wantsToBeLive();
    if (want && !c.live_) {
        if (activationDefer_ > 0) {
            deferred_.emplace_back(&o);
            return;
        }
        c.live_ = true;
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
    if (--world_.activationDefer_ > 0) return;
    while (!world_.deferred_.empty()) {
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
            hooks_[k].items[static_cast<std::size_t>(c.hookSlots_[k])] = nullptr;
            ++hooks_[k].holes;
            c.hookSlots_[k] = -1;
        }
}

template <void (Component::*Hook)()>
void World::runHooks(int list, const char* name) {
    HookList& h = hooks_[list];
    ++h.iterating;
    // Components enabled during the pass wait for the next frame.
    const std::size_t n = h.items.size();
    Component* const* items = h.items.data();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = items[i];
        if (!c) continue;
        try {
            (c->*Hook)();
        } catch (const std::exception& e) {
            reportHookError(*c, name, e);
        }
        items = h.items.data(); // a hook may have grown the list
    }
    --h.iterating;
    compact(list);
}

void World::reportHookError(Component& c, const char* hook, const std::exception& e) {
    log::error("{} of {} on \"{}\" failed: {}", hook, c.typeInfo().name, c.object().path(),
               e.what());
}

void World::compact(int list) {
    HookList& h = hooks_[list];
    if (h.iterating > 0 || h.holes * 2 <= h.items.size()) return;
    std::size_t out = 0;
    for (Component* c : h.items)
        if (c) {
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
        if (!c->live_ || c->started_) continue;
        c->started_ = true;
        invoke(*c, "onStart", [&] { c->onStart(); });
        if (c->live_ && !c->destroyed_) registerHooks(*c);
    }
    pendingStart_.clear();
}

// ---- objects ----------------------------------------------------------------------------------

SceneObject& World::createObject(std::string name, Transform* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(*this, std::move(name)));
    SceneObject& o = *owned;
    attach(std::move(owned), parent, scene_.get());
    refreshActive(o);
    return o;
}

std::unique_ptr<SceneObject> World::detach(SceneObject& object) {
    Transform& t = *object.transform_;
    std::vector<std::unique_ptr<SceneObject>>* owner = nullptr;
    if (t.parent_) {
        owner = &t.parent_->children_;
    } else if (object.rootScene_) {
        owner = &object.rootScene_->roots_;
    }
    std::unique_ptr<SceneObject> out;
    if (owner) {
        auto it = std::find_if(owner->begin(), owner->end(),
                               [&](const auto& p) { return p.get() == &object; });
        if (it != owner->end()) {
            out = std::move(*it);
            owner->erase(it);
        }
    }
    t.parent_ = nullptr;
    object.rootScene_ = nullptr;
    return out;
}

void World::attach(std::unique_ptr<SceneObject> object, Transform* parent, Scene* scene,
                   int index) {
    SceneObject& o = *object;
    auto& list = parent ? parent->children_ : scene->roots_;
    auto pos =
        index < 0 || index > static_cast<int>(list.size()) ? list.end() : list.begin() + index;
    list.insert(pos, std::move(object));
    o.transform_->parent_ = parent;
    o.rootScene_ = parent ? nullptr : scene;
    o.transform_->markDirty();
}

void World::keepAcrossScenes(SceneObject& object) {
    if (object.destroyed_) {
        log::error("keepAcrossScenes: \"{}\" is destroyed", object.name());
        return;
    }
    if (object.isKept() && !object.transform_->parent_) return;
    Transform& t = *object.transform_;
    if (t.parent_) t.setParent(nullptr, true);
    auto owned = detach(object);
    attach(std::move(owned), nullptr, kept_.get());
    refreshActive(object);
}

void World::resetScene(std::string name, int buildIndex) {
    while (!scene_->roots_.empty())
        destroyNow(scene_->roots_.back().get());
    scene_->name_ = std::move(name);
    scene_->buildIndex_ = buildIndex;
}

void World::destroy(Object* target, float delay) {
    if (!target || !target->alive()) {
        log::error("destroy: the object is none or already destroyed");
        return;
    }
    if (delay > 0.0f) {
        // A delayed destroy is a call owned by the world, so it does not die with a component.
        Call call;
        call.due = clock_.now + delay;
        call.seq = ++callSeq_;
        Ref<Object> ref(target);
        call.fn = [this, ref] {
            if (Object* o = ref.get()) destroy(o);
        };
        calls_.push_back(std::move(call));
        return;
    }
    if (auto* o = dynamic_cast<SceneObject*>(target)) {
        if (o->pendingDestroy_) return;
        o->pendingDestroy_ = true;
    } else if (auto* c = dynamic_cast<Transform*>(target)) {
        log::error("destroy: the transform of \"{}\" cannot be removed", c->object().path());
        return;
    }
    pendingDestroy_.emplace_back(target);
}

void World::runPendingDestroys() {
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
    if (auto owned = detach(o)) graveyardObjects_.push_back(std::move(owned));
}

void World::destroyTree(SceneObject& o) {
    // Every hook of the tree sees it whole: first all disables, then all destroys.
    disableTree(o);
    finishTree(o);
}

void World::disableTree(SceneObject& o) {
    o.destroyed_ = true;
    forEachModule([&](WorldModule& m) { m.objectDestroyed(o); });
    const bool wasActive = o.activeInHierarchy_;
    o.activeInHierarchy_ = false;
    if (wasActive) stopRoutinesOf(o);
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.destroyed_ || !c.live_) continue;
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

void World::finishTree(SceneObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.destroyed_) continue;
        c.destroyed_ = true;
        if (c.created_) invoke(c, "onDestroy", [&] { c.onDestroy(); });
        removeCallsOf(c, nullptr);
        stopRoutinesOf(c);
        c.markDead();
    }
    for (std::size_t i = 0; i < o.transform_->children_.size(); ++i)
        finishTree(*o.transform_->children_[i]);
    o.markDead();
}

void World::destroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    SceneObject& o = *c.object_;
    if (c.live_) {
        c.live_ = false;
        unregisterHooks(c);
        invoke(c, "onDisable", [&] { c.onDisable(); });
    }
    c.destroyed_ = true;
    if (c.created_) invoke(c, "onDestroy", [&] { c.onDestroy(); });
    removeCallsOf(c, nullptr);
    stopRoutinesOf(c);
    c.markDead();
    auto it = std::find_if(o.components_.begin(), o.components_.end(),
                           [&](const auto& p) { return p.get() == &c; });
    if (it != o.components_.end()) {
        graveyardComponents_.push_back(std::move(*it));
        o.components_.erase(it);
    }
}

void World::releaseGraveyard() {
    if (stepDepth_ > 0) return;
    // Routine frames of the dead may still point into them; they were stopped, drop them.
    std::erase_if(routines_, [](const auto& e) { return e->stopped && !e->running; });
    auto objects = std::move(graveyardObjects_);
    auto components = std::move(graveyardComponents_);
    objects.clear();
    components.clear();
}

void World::quit() {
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

// ---- lookups ----------------------------------------------------------------------------------

SceneObject* World::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        if (path.front() == '/') path.remove_prefix(1);
        const auto slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (const Scene* s : {scene_.get(), kept_.get()})
            for (const auto& root : s->roots())
                if (root->activeInHierarchy() && root->name() == rootName) {
                    if (slash == std::string_view::npos) return root.get();
                    if (Transform* t = root->transform().find(path.substr(slash + 1)))
                        if (t->object().activeInHierarchy()) return &t->object();
                }
        return nullptr;
    }
    SceneObject* found = nullptr;
    forEachObject([&](SceneObject& o) {
        if (!found && o.name() == nameOrPath) found = &o;
    });
    return found;
}

SceneObject* World::findWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    forEachObject([&](SceneObject& o) {
        if (!found && o.tag() == tag) found = &o;
    });
    return found;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    forEachObject([&](SceneObject& o) {
        if (o.tag() == tag) out.push_back(&o);
    });
    return out;
}

// ---- delayed calls ----------------------------------------------------------------------------

void World::runCalls() {
    if (calls_.empty()) return;
    std::vector<Call> due;
    std::vector<Call> later;
    for (auto& c : calls_)
        (c.due <= clock_.now + kTimeEpsilon ? due : later).push_back(std::move(c));
    calls_ = std::move(later);
    if (due.empty()) return;
    std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    runningCalls_ = &due;
    for (std::size_t i = 0; i < due.size(); ++i) {
        if (due[i].cancelled) continue;
        // Calls owned by the world (delayed destroys) have no component.
        const bool worldCall = !due[i].owner.raw();
        Component* owner = due[i].owner.get();
        if (!worldCall && !owner) continue;
        auto fn = due[i].fn;
        if (owner)
            invoke(*owner, "delayed call", fn);
        else
            fn();
        if (due[i].interval >= 0.0f && !due[i].cancelled && (worldCall || due[i].owner)) {
            Call again = std::move(due[i]);
            // Repeats keep their own beat rather than drifting with the frames.
            again.due = again.interval > 0.0f ? again.due + again.interval : clock_.now;
            again.seq = ++callSeq_;
            calls_.push_back(std::move(again));
        }
    }
    runningCalls_ = nullptr;
}

void World::removeCallsOf(const Component& component, const MethodKey* key) {
    auto matches = [&](Call& c) { return c.owner.raw() == &component && (!key || c.key == *key); };
    for (auto& c : calls_)
        if (matches(c)) c.cancelled = true;
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
    if (runningCalls_)
        for (auto& c : *runningCalls_)
            if (matches(c)) c.cancelled = true;
}

void Component::addCall(MethodKey key, std::function<void()> fn, float delay, float interval) {
    if (destroyed_) {
        log::error("callLater on a destroyed {}", typeInfo().name);
        return;
    }
    World& w = world();
    World::Call call;
    call.due = w.clock_.now + std::max(delay, 0.0f);
    call.seq = ++w.callSeq_;
    call.owner = Ref<Component>(this);
    call.key = key;
    call.fn = std::move(fn);
    call.interval = interval;
    w.calls_.push_back(std::move(call));
}

void Component::removeCalls(const MethodKey* key) {
    world().removeCallsOf(*this, key);
}

void Component::cancelAllCalls() {
    removeCalls(nullptr);
}

bool Component::hasCall(const MethodKey& key) const {
    const World& w = world();
    for (const auto& c : w.calls_)
        if (!c.cancelled && c.owner.raw() == this && c.key == key) return true;
    if (w.runningCalls_)
        for (const auto& c : *w.runningCalls_)
            if (!c.cancelled && c.owner.raw() == this && c.key == key && c.interval >= 0.0f)
                return true;
    return false;
}

// ---- routines ---------------------------------------------------------------------------------

RoutineId World::startRoutine(Component& owner, Routine routine) {
    if (owner.destroyed_) {
        log::error("startRoutine on a destroyed {}", owner.typeInfo().name);
        return 0;
    }
    if (!owner.object_->activeInHierarchy_) {
        log::error("startRoutine: \"{}\" is inactive", owner.object_->path());
        return 0;
    }
    if (!routine.valid()) return 0;
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = Ref<Component>(&owner);
    entry->ownerRaw = &owner;
    entry->routine = std::move(routine);
    RoutineEntry& e = *entry;
    routines_.push_back(std::move(entry));
    resumeRoutine(e);
    return e.id;
}

bool World::routineReady(const Routine::promise_type& p, const Clock& clock) {
    if (p.wait != Routine::Wait::Start && clock.frame <= p.frame) return false;
    switch (p.wait) {
    case Routine::Wait::Start:
    case Routine::Wait::Frame:
        return true;
    case Routine::Wait::GameTime:
        return clock.now + kTimeEpsilon >= p.until;
    case Routine::Wait::RealTime:
        return clock.unscaledNow + kTimeEpsilon >= p.until;
    case Routine::Wait::Until:
        return !p.predicate || p.predicate();
    case Routine::Wait::Child:
        return false;
    }
    return false;
}

void World::resumeRoutine(RoutineEntry& e) {
    Routine::Handle leaf = e.routine.handle();
    while (leaf.promise().child)
        leaf = leaf.promise().child;
    if (!routineReady(leaf.promise(), clock_)) return;
    e.running = true;
    ++stepDepth_; // the routine may destroy its own object; keep the memory until we return
    leaf.resume();
    --stepDepth_;
    e.running = false;
    Routine::Handle top = e.routine.handle();
    if (top.done()) {
        if (top.promise().error) {
            try {
                std::rethrow_exception(top.promise().error);
            } catch (const std::exception& ex) {
                if (Component* c = e.owner.get())
                    log::error("routine of {} on \"{}\" failed: {}", c->typeInfo().name,
                               c->object().path(), ex.what());
                else
                    log::error("routine failed: {}", ex.what());
            } catch (...) {
                log::error("routine failed");
            }
        }
        e.stopped = true;
    }
    if (e.stopped) e.routine = Routine();
}

void World::runRoutines() {
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.stopped || e.running || !e.owner) continue;
        resumeRoutine(e);
    }
    std::erase_if(routines_, [](const auto& e) { return e->stopped && !e->running; });
}

void World::stopRoutine(RoutineId id) {
    for (auto& e : routines_)
        if (e->id == id && !e->stopped) {
            e->stopped = true;
            if (!e->running) e->routine = Routine();
        }
}

void World::stopRoutinesOf(const Component& component) {
    for (auto& e : routines_)
        if (e->ownerRaw == &component && !e->stopped) {
            e->stopped = true;
            if (!e->running) e->routine = Routine();
        }
}

void World::stopRoutinesOf(const SceneObject& object) {
    for (auto& e : routines_)
        if (!e->stopped && e->ownerRaw && e->owner && &e->owner->object() == &object) {
            e->stopped = true;
            if (!e->running) e->routine = Routine();
        }
}

RoutineId Component::startRoutine(Routine routine) {
    return world().startRoutine(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
    world().stopRoutine(id);
}

void Component::stopAllRoutines() {
    world().stopRoutinesOf(*this);
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    const Clock& clock = World::current().clock();
    p.wait = kind;
    p.frame = clock.frame;
    p.predicate = std::move(predicate);
    if (kind == Routine::Wait::GameTime) p.until = clock.now + seconds;
    if (kind == Routine::Wait::RealTime) p.until = clock.unscaledNow + seconds;
}

detail::WaitAwaiter wait(float seconds) {
    return {Routine::Wait::GameTime, static_cast<double>(seconds), {}};
}
detail::WaitAwaiter waitRealtime(float seconds) {
    return {Routine::Wait::RealTime, static_cast<double>(seconds), {}};
}
detail::WaitAwaiter nextFrame() {
    return {Routine::Wait::Frame, 0.0, {}};
}
detail::WaitAwaiter waitUntil(std::function<bool()> predicate) {
    return {Routine::Wait::Until, 0.0, std::move(predicate)};
}

} // namespace engine
