/*
 * Copies a scene object with its components and children into the world. cloneTree builds the
 * detached copy and fills a map from originals to copies; placeClone redirects the references in
 * the copy through that map and attaches it; instantiate then sets the pose and refreshes the
 * active state last. Remapping waits for the whole tree, since a field may refer to an object that
 * is cloned later.
 */
#include "engine/core/World.h"

namespace engine {

std::unique_ptr<SceneObject> World::cloneTree(const SceneObject& original,
                                              std::unordered_map<Object*, Object*>& map) {
    std::unique_ptr<SceneObject> copy(new SceneObject(*this, original.name_));
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    Transform& from = *original.transform_;
    Transform& to = *copy->transform_;
    to.localPosition_ = from.localPosition_;
    to.localRotation_ = from.localRotation_;
    to.localScale_ = from.localScale_;
    // The const is dropped only to form the key; the original is not changed through it.
    map[const_cast<SceneObject*>(&original)] = copy.get();
    map[&from] = &to;

    for (const auto& c : original.components_) {
        // The new object already has its own transform, filled in above, so copying this one would
        // give it a second.
        if (c.get() == original.transform_ || c->destroyed_) continue;
        const TypeInfo& type = c->typeInfo();
        if (!type.create) {
            log::error("instantiate: {} on \"{}\" cannot be copied", type.name, original.path());
            continue;
        }
        std::unique_ptr<Component> made = type.create();
        // Only the fields listed in the type are carried over; other state stays as create() left
        // it. Copied references still point into the original tree until placeClone remaps them.
        for (const FieldInfo& f : type.fields)
            f.ops->copy(f.address(*made), f.address(*c));
        made->object_ = copy.get();
        map[c.get()] = made.get();
        copy->components_.push_back(std::move(made));
    }
    for (const auto& child : from.children_) {
        if (child->destroyed_) continue;
        auto childCopy = cloneTree(*child, map);
        childCopy->transform_->parent_ = &to;
        to.children_.push_back(std::move(childCopy));
    }
    return copy;
}

SceneObject& World::placeClone(std::unique_ptr<SceneObject> clone,
                               const std::unordered_map<Object*, Object*>& map, Transform* parent) {
    const RemapFn remap = [&map](Object* o) -> Object* {
        auto it = map.find(o);
        return it == map.end() ? o : it->second;
    };
    // Copied scene objects are in the map too, but they fail the cast and are skipped.
    for (const auto& [from, to] : map)
        if (auto* c = dynamic_cast<Component*>(to))
            for (const FieldInfo& f : c->typeInfo().fields)
                f.ops->remap(f.address(*c), remap);
    // Taken before the move empties `clone`; the object itself keeps its address.
    SceneObject& root = *clone;
    attach(std::move(clone), parent, scene_.get());
    settingsApplied(root); // before the copy is activated
    return root;
}

SceneObject& World::instantiate(const SceneObject& original, Transform* parent) {
    if (original.destroyed_) log::error("instantiate: \"{}\" is destroyed", original.name_);
    std::unordered_map<Object*, Object*> map;
    auto clone = cloneTree(original, map);
    clone->name_ += "(Clone)";
    SceneObject& root = placeClone(std::move(clone), map, parent);
    // Without a parent, the copied local pose would lose what the original's parents added. An
    // original at 1 under an unturned, unscaled parent at 10 is placed at 11, not 1. With a parent
    // given, the local pose is kept.
    if (!parent) {
        root.transform_->setPosition(original.transform_->position());
        root.transform_->setRotation(original.transform_->rotation());
    }
    refreshActive(root);
    return root;
}

SceneObject& World::instantiate(const SceneObject& original, vec3 position, quat rotation,
                                Transform* parent) {
    if (original.destroyed_) log::error("instantiate: \"{}\" is destroyed", original.name_);
    std::unordered_map<Object*, Object*> map;
    auto clone = cloneTree(original, map);
    clone->name_ += "(Clone)";
    SceneObject& root = placeClone(std::move(clone), map, parent);
    // Set once the parent is in place, and before refreshActive, so that the copy has its final
    // pose when it is activated.
    root.transform_->setPosition(position);
    root.transform_->setRotation(rotation);
    refreshActive(root);
    return root;
}

} // namespace engine
