/*
 * Implements the object as the owner of its components, the transform first among them. Questions
 * about scene, keeping and path are answered by walking up the transforms, since only a root
 * records its scene. Changes of the active flag and newly added components are passed to the
 * world. Destroyed components may still be in the list, so lookups skip them.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/World.h"

namespace engine {

// Returns a separate list, so components can be added to the object while a caller walks it. The
// pointers do not own anything.
std::vector<Component*> detail::componentsOf(SceneObject& object) {
    std::vector<Component*> out;
    for (const auto& c : object.components())
        if (!c->isDestroyed()) out.push_back(c.get());
    return out;
}

std::string detail::pathOf(const SceneObject& object) {
    return object.path();
}

Ref<SceneObject> detail::refOf(SceneObject& object) {
    return Ref<SceneObject>(&object);
}

const std::string& detail::typeNameOf(const Component& component) {
    return component.typeInfo().name;
}

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    // The transform is put in directly and not through addComponent, so the world is not told of
    // it here.
    transform_ = t.get();
    t->object_ = this;
    components_.push_back(std::move(t));
}

SceneObject::~SceneObject() {
    // Whatever way the memory goes, no handle may follow it afterwards.
    for (auto& c : components_)
        c->markDead();
    markDead();
}

void SceneObject::setActive(bool active) {
    if (destroyed_) {
        log::error("setActive on destroyed \"{}\"", name_);
        return;
    }
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->refreshActive(*this);
}

// The root must be attached to a scene, as detach leaves rootScene_ null. isKept accepts that case
// and answers false.
Scene& SceneObject::scene() const {
    const Transform* t = transform_;
    while (t->parent())
        t = t->parent();
    return *t->object().rootScene_;
}

bool SceneObject::isKept() const {
    const Transform* t = transform_;
    while (t->parent())
        t = t->parent();
    const Scene* s = t->object().rootScene_;
    return s && s->isKeptRoot();
}

std::string SceneObject::path() const {
    std::string p = name_;
    // Builds from the end: "Gun" becomes "Arm/Gun", then "Player/Arm/Gun".
    for (const Transform* t = transform_->parent(); t; t = t->parent())
        p = t->object().name() + "/" + p;
    return p;
}

Component& SceneObject::addComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    if (destroyed_) {
        log::error("addComponent {} on destroyed \"{}\"", c.typeInfo().name, name_);
        // Keep it off the scene but alive until the end of the frame so the caller's reference
        // stays valid; it never runs.
        c.object_ = this;
        c.destroyed_ = true;
        c.markDead();
        world_->graveyardComponents_.push_back(std::move(component));
        return c;
    }
    c.object_ = this;
    components_.push_back(std::move(component));
    // Comes after the component is in the list, so hooks run from here can find it with
    // getComponent.
    world_->syncComponent(c);
    return c;
}

Component* SceneObject::getComponent(const TypeInfo& type) const {
    for (const auto& c : components_)
        if (!c->destroyed_ && c->typeInfo().isA(type)) return c.get();
    return nullptr;
}

// An onSettingsApplied hook must not add components to its own object, as that could move the list
// this loop is walking.
void settingsApplied(SceneObject& root) {
    for (const auto& c : root.components())
        if (!c->isDestroyed()) c->onSettingsApplied();
    Transform& t = root.transform();
    for (int i = 0; i < t.childCount(); ++i)
        settingsApplied(t.child(i)->object());
}

} // namespace engine
