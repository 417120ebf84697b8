#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A named node of a scene: a transform, components, a tag and a layer. Created and destroyed
// only through the world; everything else holds it by Ref.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // Index into the project's named layers (see Layers).
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }
    // The scene (or the root of kept objects) this object's root belongs to.
    Scene& scene() const;
    bool isKept() const;
    bool isDestroyed() const { return destroyed_; }
    // Names from the root down, separated by '/'.
    std::string path() const;

    // Adds a component; on an active object its onCreate and onEnable run at once.
    template <class T, class... A>
    T& addComponent(A&&... args);
    // Takes a component made by the type registry.
    Component& addComponent(std::unique_ptr<Component> component);

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    Component* getComponent(const TypeInfo& type) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;

    SceneObject(World& world, std::string name);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    Scene* rootScene_ = nullptr; // set on roots only
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_; // [0] is the transform
};

// The objects of one scene, or the root of objects kept across scenes.
class Scene {
public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isKeptRoot() const { return kept_; }
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }

private:
    friend class World;
    friend class Transform;

    std::string name_;
    int buildIndex_ = -1;
    bool kept_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

namespace detail {
template <class T>
concept DeclaresComponent = std::is_same_v<decltype(&T::typeInfo), const TypeInfo& (T::*)() const>;
void attachComponent(SceneObject& object, Component& component);

// `c` as a T, or null. A type that declares itself is told by its type information (a few
// pointer compares); others, such as interfaces, by dynamic_cast.
template <class T>
T* as(Component* c) {
    if constexpr (DeclaresComponent<T>)
        return c->typeInfo().isA(typeInfoOf<T>()) ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}
} // namespace detail

template <class T, class... A>
T& SceneObject::addComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    static_assert(detail::DeclaresComponent<T>,
                  "component types declare themselves with ENGINE_COMPONENT(Type, Base)");
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *owned;
    addComponent(std::unique_ptr<Component>(std::move(owned)));
    return ref;
}

template <class T>
T* SceneObject::getComponent() const {
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = detail::as<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = detail::as<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = getComponent<T>()) return own;
    for (int i = 0; i < transform_->childCount(); ++i)
        if (T* found = transform_->child(i)->object().getComponentInChildren<T>(includeInactive))
            return found;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    // Depth first into one list, own components before the children's.
    const auto collect = [&](const auto& self, const SceneObject& o) -> void {
        if (!includeInactive && !o.activeInHierarchy_) return;
        for (const auto& c : o.components_)
            if (!c->destroyed_)
                if (auto* t = detail::as<T>(c.get())) out.push_back(t);
        for (int i = 0; i < o.transform_->childCount(); ++i)
            self(self, o.transform_->child(i)->object());
    };
    collect(collect, *this);
    return out;
}

template <class T>
T* SceneObject::getComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (T* found = t->object().getComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

// Tells every component of the tree, in hierarchy order, that its settings were written behind
// its setters (loaded, copied, restored), so that derived state catches up before any hook.
void settingsApplied(SceneObject& root);

} // namespace engine
