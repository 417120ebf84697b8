#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/CallScheduler.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

class World;

// A runtime facility (physics, input, drawing, tweens…) that takes part in the frame. The
// world calls each phase of every module in the order the modules were added; the numbers
// give the phases' place in World::step.
class WorldModule {
public:
    explicit WorldModule(World& world) : world_(world) {}
    virtual ~WorldModule() = default;
    WorldModule(const WorldModule&) = delete;
    WorldModule& operator=(const WorldModule&) = delete;

    // 0: what a module builds during a frame starts empty here, before any module's phase
    // of the frame can add to it.
    virtual void beginFrame() {}
    virtual void readInput() {}               // 1
    virtual void userInterface() {}           // 2
    virtual void physicsStep(float /*dt*/) {} // 4, after the behaviours' onPhysicsStep
    virtual void pointerHooks() {}            // 5
    virtual void advanceTweens() {}           // 8
    virtual void animate() {}                 // 9
    virtual void draw() {}                    // 12
    virtual void endFrame() {}                // 13, after destroys
    // An object is being destroyed (its components still exist).
    virtual void objectDestroyed(SceneObject&) {}

protected:
    World& world() const { return world_; }

private:
    World& world_;
};

// The running game: the active scene, the kept objects, the clock and the frame.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world in which game code runs (there is one at a time).
    static World& current();
    static bool exists();

    // One frame of `dt` real seconds, in the order of the engine's design: the modules' begin,
    // input, UI, starts, physics steps, pointer hooks, updates, delayed calls and routines,
    // tweens, animators, after-updates, immediate GUI, drawing, then destroys and a requested
    // scene change.
    void step(float dt);

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }

    // --- objects ------------------------------------------------------------------------
    // A new empty object, active, at the end of `parent`'s children or of the scene's roots.
    SceneObject& createObject(std::string name, Transform* parent = nullptr);
    // A deep copy of `original` named "<name>(Clone)", with its components' settings;
    // references that point inside the copied tree point inside the copy. Without a parent
    // the copy is a root at the original's world position; with one it keeps the original's
    // local values. Its onCreate and onEnable run at once, onStart before its first frame.
    SceneObject& instantiate(const SceneObject& original, Transform* parent = nullptr);
    SceneObject& instantiate(const SceneObject& original, vec3 position, quat rotation,
                             Transform* parent = nullptr);
    // Destroys a scene object (with its children) or a component at the end of the frame,
    // or after `delay` game seconds. Destroying twice does nothing; none logs an error.
    void destroy(Object* target, float delay = 0.0f);
    void destroy(Object& target, float delay = 0.0f) { destroy(&target, delay); }
    template <class T>
    void destroy(const Ref<T>& target, float delay = 0.0f) {
        destroy(static_cast<Object*>(target.get()), delay);
    }
    // Destroys at once: onDisable and onDestroy run and every handle reads none on return.
    // The memory is released at the end of the frame, so a hook may destroy its own object.
    void destroyNow(Object* target);
    void destroyNow(Object& target) { destroyNow(&target); }
    template <class T>
    void destroyNow(const Ref<T>& target) {
        destroyNow(static_cast<Object*>(target.get()));
    }

    // The object (a root: a child is moved to the root first) survives scene changes.
    void keepAcrossScenes(SceneObject& object);

    Scene& scene() { return *scene_; }
    Scene& keptRoot() { return *kept_; }
    // Replaces the active scene with an empty one: every object not kept is destroyed.
    void resetScene(std::string name, int buildIndex);
    // How many times the active scene has been replaced: what holds on to a scene's assets
    // (pictures, sounds) can tell a new scene from the frames of the old one.
    std::uint64_t sceneLoads() const { return sceneLoads_; }
    // Moves a root of any container (such as a staged, loaded scene) to the active scene's roots.
    void moveToActiveScene(SceneObject& root);
    // A container outside every scene, for templates and scenes being loaded: lookups never see
    // it, and objects under `stagingRoot()` (inactive) run no hooks.
    Transform& stagingRoot();

    // --- lookups (active objects only; the active scene first, then the kept objects) --------
    // By name, or by a path "A/B/C" from a root.
    SceneObject* find(std::string_view nameOrPath) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType() const;
    template <class T>
    std::vector<T*> findObjectsOfType() const;
    // Every object, depth first in child order; inactive ones too when asked.
    template <class F>
    void forEachObject(F&& f, bool includeInactive = false) const;

    // While a batch is open, onCreate and onEnable of activated objects wait; closing it runs
    // them in hierarchy order, so that a loaded set is created and enabled before any start.
    class ActivationBatch {
    public:
        explicit ActivationBatch(World& world);
        ~ActivationBatch();
        ActivationBatch(const ActivationBatch&) = delete;
        ActivationBatch& operator=(const ActivationBatch&) = delete;

    private:
        World& world_;
    };

    // --- modules ---------------------------------------------------------------------------
    template <class M>
    M& module();
    template <class M>
    M* findModule() const;

    // Told of every watched transform that moved (see Transform::setWatched).
    void setMoveListener(std::function<void(Transform&)> listener) {
        moveListener_ = std::move(listener);
    }
    void noteMoved(Transform& t) {
        if (moveListener_) moveListener_(t);
    }

    // Calls onQuit on every component.
    void quit();

    // Runs a hook, logging (not propagating) whatever it throws, as routines do.
    template <class F>
    void invoke(Component& c, const char* hook, F&& f);

private:
    friend class SceneObject;
    friend class Transform;
    friend class Behaviour;
    friend class Component;

    enum HookListIndex { kListPhysics = 0, kListUpdate = 1, kListAfterUpdate = 2, kListGui = 3 };
    // Components with a per-frame hook, one list per hook; a removed one leaves a hole until
    // the list is compacted outside its pass.
    struct HookList {
        std::vector<Component*> items;
        std::size_t holes = 0;
        int iterating = 0;
    };

    // Activation and the hook lists (Activation.cpp).
    void refreshActive(SceneObject& object);
    void refreshActiveTree(SceneObject& object);
    void syncComponents(SceneObject& object);
    void syncComponent(Component& c);
    void stopRoutinesOf(const SceneObject& object);
    void registerHooks(Component& c);
    void unregisterHooks(Component& c);
    template <void (Component::*Hook)()>
    void runHooks(int list, const char* name);
    static void reportHookError(Component& c, const char* hook, const char* what);
    void compact(int list);
    void runPendingStarts();

    // The frame (World.cpp).
    void runPhysics();
    // A hook may create a module during a phase; walking by index keeps that safe.
    template <class F>
    void eachModule(F&& f) {
        for (std::size_t i = 0; i < modules_.size(); ++i)
            f(*modules_[i].second);
    }

    // Destroys and the end of objects (Destroy.cpp).
    void runPendingDestroys();
    void releaseGraveyard();
    void destroyTree(SceneObject& object);
    void disableTree(SceneObject& object);
    void finishTree(SceneObject& object);
    void destroyComponentNow(Component& c);
    void endComponent(Component& c);

    // The hierarchy (Objects.cpp, Instantiate.cpp).
    std::unique_ptr<SceneObject> detach(SceneObject& object);
    void attach(std::unique_ptr<SceneObject> object, Transform* parent, Scene* scene,
                int index = -1);
    std::unique_ptr<SceneObject> cloneTree(const SceneObject& original,
                                           std::unordered_map<Object*, Object*>& map);
    SceneObject& placeClone(std::unique_ptr<SceneObject> clone,
                            const std::unordered_map<Object*, Object*>& map, Transform* parent);

    Clock clock_;
    double physicsAccumulator_ = 0.0;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> kept_;
    std::unique_ptr<Scene> hidden_;
    std::uint64_t sceneLoads_ = 0;
    HookList hooks_[4];
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<std::unique_ptr<SceneObject>> graveyardObjects_;
    std::vector<std::unique_ptr<Component>> graveyardComponents_;
    CallScheduler calls_;
    RoutineScheduler routines_;
    int activationDefer_ = 0;
    std::vector<Ref<SceneObject>> deferred_;
    int stepDepth_ = 0;
    std::vector<std::pair<std::type_index, std::unique_ptr<WorldModule>>> modules_;
    std::function<void(Transform&)> moveListener_;
};

template <class M>
M& World::module() {
    if (M* m = findModule<M>()) return *m;
    auto owned = std::make_unique<M>(*this);
    M& ref = *owned;
    modules_.emplace_back(std::type_index(typeid(M)), std::move(owned));
    return ref;
}

template <class M>
M* World::findModule() const {
    for (const auto& [type, m] : modules_)
        if (type == std::type_index(typeid(M))) return static_cast<M*>(m.get());
    return nullptr;
}

template <class F>
void World::invoke(Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        reportHookError(c, hook, e.what());
    } catch (...) {
        reportHookError(c, hook, "unknown exception");
    }
}

namespace detail {
template <class F>
void visitTree(SceneObject& o, F& f, bool includeInactive) {
    if (o.isDestroyed() || (!includeInactive && !o.activeInHierarchy())) return;
    f(o);
    Transform& t = o.transform();
    for (int i = 0; i < t.childCount(); ++i)
        visitTree(t.child(i)->object(), f, includeInactive);
}

// Among `roots` (scene objects or handles owning them) and their descendants: the first
// object named `nameOrPath`, depth first in child order, or the one at the path "Root/Child"
// from a root. Inactive objects count only when asked.
template <class Roots>
SceneObject* findAmong(const Roots& roots, std::string_view nameOrPath, bool includeInactive) {
    const auto counts = [includeInactive](const SceneObject& o) {
        return !o.isDestroyed() && (includeInactive || o.activeInHierarchy());
    };
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        if (path.front() == '/') path.remove_prefix(1);
        const auto slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (const auto& entry : roots) {
            SceneObject& root = *entry;
            if (!counts(root) || root.name() != rootName) continue;
            if (slash == std::string_view::npos) return &root;
            if (Transform* t = root.transform().find(path.substr(slash + 1)))
                if (counts(t->object())) return &t->object();
        }
        return nullptr;
    }
    SceneObject* found = nullptr;
    auto match = [&](SceneObject& o) {
        if (!found && o.name() == nameOrPath) found = &o;
    };
    for (const auto& entry : roots)
        if (!found) visitTree(*entry, match, includeInactive);
    return found;
}
} // namespace detail

template <class F>
void World::forEachObject(F&& f, bool includeInactive) const {
    for (const Scene* s : {scene_.get(), kept_.get()})
        for (const auto& root : s->roots())
            detail::visitTree(*root, f, includeInactive);
}

template <class T>
T* World::findObjectOfType() const {
    T* found = nullptr;
    forEachObject([&](SceneObject& o) {
        if (!found) found = o.getComponent<T>();
    });
    return found;
}

template <class T>
std::vector<T*> World::findObjectsOfType() const {
    std::vector<T*> out;
    forEachObject([&](SceneObject& o) {
        for (T* c : o.getComponents<T>())
            out.push_back(c);
    });
    return out;
}

} // namespace engine
