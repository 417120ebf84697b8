// Making objects and moving them between parents and scenes.
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

SceneObject& World::createObject(std::string name, Transform* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(*this, std::move(name)));
    SceneObject& o = *owned;
    // The reference was taken before ownership moves into the list, and it stays valid because the
    // object keeps its heap address.
    attach(std::move(owned), parent, scene_.get());
    refreshActive(o);
    return o;
}

// Takes the object out of the list that owns it, its parent's children or its scene's roots, and
// hands ownership to the caller; the result is null when it is in neither. Its children stay with
// it, and dropping the result destroys the object.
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
    // A negative or too large index appends: in a list of 3, both -1 and 4 go to the end, while 1
    // goes before the second entry.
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
    // A kept root needs no move, but a child below a kept parent goes on and becomes a kept root
    // itself.
    if (object.isKept() && !object.transform_->parent_) return;
    Transform& t = *object.transform_;
    if (t.parent_) t.setParent(nullptr, true);
    auto owned = detach(object);
    attach(std::move(owned), nullptr, kept_.get());
    refreshActive(object);
}

void World::resetScene(std::string name, int buildIndex) {
    // The list is tested again after each destruction, so roots added meanwhile are destroyed
    // before the scene is renamed.
    while (!scene_->roots_.empty())
        destroyNow(scene_->roots_.back().get());
    scene_->name_ = std::move(name);
    scene_->buildIndex_ = buildIndex;
    ++sceneLoads_;
}

void World::moveToActiveScene(SceneObject& root) {
    if (root.destroyed_) return;
    if (root.transform_->parent_) root.transform_->setParent(nullptr, true);
    auto owned = detach(root);
    attach(std::move(owned), nullptr, scene_.get());
    refreshActive(root);
}

Transform& World::stagingRoot() {
    if (hidden_->roots_.empty()) {
        std::unique_ptr<SceneObject> holder(new SceneObject(*this, "Staging"));
        // Set directly, because setActive would refresh an object that is in no scene yet.
        holder->activeSelf_ = false;
        attach(std::move(holder), nullptr, hidden_.get());
    }
    return *hidden_->roots_.front()->transform_;
}

} // namespace engine
