#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/MethodKey.h"
#include "engine/core/Object.h"
#include "engine/core/Pool.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class SceneObject;
class Transform;
class World;
class Collider;

// A part of a scene object. The world calls its hooks; only hooks a type overrides among
// onPhysicsStep, onUpdate, onAfterUpdate and onImmediateGui cost anything per frame.
class Component : public Object {
public:
    using Base = Component;
    static constexpr std::string_view typeName() { return "Component"; }
    virtual const TypeInfo& typeInfo() const { return typeInfoOf<Component>(); }

    static void* operator new(std::size_t size) { return pool::allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { pool::release(p, size); }

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;

    template <class T>
    T* getComponent() const;

    // Lifecycle, in the order the world calls them. onCreate runs the first time the object is
    // active in the hierarchy (even for a disabled behaviour); onStart before the component's
    // first frame; onDestroy only for components whose onCreate ran.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onUpdate() {}
    virtual void onAfterUpdate() {}
    virtual void onImmediateGui() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onQuit() {}
    // Settings were written behind the component's back (loaded, copied, restored): a component
    // whose members have derived state brings it up to date here, as its setters would.
    virtual void onSettingsApplied() {}

    // Pointer hooks on the collider of this object: onRelease follows a press on it wherever
    // the finger is lifted; onClick only when lifted over it.
    virtual void onPress() {}
    virtual void onDrag() {}
    virtual void onRelease() {}
    virtual void onClick() {}

    // Contact hooks, delivered after the physics step.
    virtual void onCollisionBegin(Collider&) {}
    virtual void onTriggerBegin(Collider&) {}
    virtual void onTriggerEnd(Collider&) {}

    // Delayed calls run in game time; they survive deactivation and die with the component.
    template <class T>
    void callLater(void (T::*method)(), float seconds);
    template <class T>
    void callRepeating(void (T::*method)(), float seconds, float interval);
    template <class T>
    void cancelCall(void (T::*method)());
    template <class T>
    bool isCallPending(void (T::*method)()) const;
    void cancelAllCalls();

    // Waiting routines run until they end, are stopped, or the object is deactivated.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    bool isStarted() const { return started_; }
    bool isDestroyed() const { return destroyed_; }
    bool isAttached() const { return object_ != nullptr; }
    // Whether the world sees this component as enabled and active (onEnable ran, onDisable not).
    bool isLive() const { return live_; }

    template <class T>
    static constexpr std::uint32_t hookMask() {
        std::uint32_t m = 0;
        if constexpr (!std::is_same_v<decltype(&T::onPhysicsStep),
                                      decltype(&Component::onPhysicsStep)>)
            m |= kHookPhysicsStep;
        if constexpr (!std::is_same_v<decltype(&T::onUpdate), decltype(&Component::onUpdate)>)
            m |= kHookUpdate;
        if constexpr (!std::is_same_v<decltype(&T::onAfterUpdate),
                                      decltype(&Component::onAfterUpdate)>)
            m |= kHookAfterUpdate;
        if constexpr (!std::is_same_v<decltype(&T::onImmediateGui),
                                      decltype(&Component::onImmediateGui)>)
            m |= kHookImmediateGui;
        return m;
    }

protected:
    // Behaviours can be switched off; plain components are always on.
    virtual bool wantsToBeLive() const { return true; }

private:
    friend class World;
    friend class SceneObject;

    void addCall(MethodKey key, std::function<void()> fn, float delay, float interval);
    void removeCalls(const MethodKey* key);
    bool hasCall(const MethodKey& key) const;

    SceneObject* object_ = nullptr;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool inPendingStart_ = false;
    bool destroyed_ = false;
    std::array<std::int32_t, 4> hookSlots_{-1, -1, -1, -1};
};

// A component that can be enabled and disabled.
class Behaviour : public Component {
    ENGINE_COMPONENT(Behaviour, Component)

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class V>
    static void describe(V& v) {
        v("enabled", &Behaviour::enabled_);
    }

protected:
    bool wantsToBeLive() const override { return enabled_; }

private:
    bool enabled_ = true;
};

template <class T>
void Component::callLater(void (T::*method)(), float seconds) {
    static_assert(std::is_base_of_v<Component, T>);
    T* self = static_cast<T*>(this);
    addCall(
        MethodKey::of(method), [self, method] { (self->*method)(); }, seconds, -1.0f);
}

template <class T>
void Component::callRepeating(void (T::*method)(), float seconds, float interval) {
    static_assert(std::is_base_of_v<Component, T>);
    T* self = static_cast<T*>(this);
    addCall(
        MethodKey::of(method), [self, method] { (self->*method)(); }, seconds, interval);
}

template <class T>
void Component::cancelCall(void (T::*method)()) {
    MethodKey key = MethodKey::of(method);
    removeCalls(&key);
}

template <class T>
bool Component::isCallPending(void (T::*method)()) const {
    return hasCall(MethodKey::of(method));
}

} // namespace engine
