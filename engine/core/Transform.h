#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Position, rotation and scale of a scene object, and its place in the hierarchy. A transform
// owns its children's scene objects; the world matrix is cached until something above moves.
class Transform final : public Component {
    ENGINE_COMPONENT(Transform, Component)

    vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(vec3 p);
    quat localRotation() const { return localRotation_; }
    void setLocalRotation(quat r);
    vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalEulerAngles(vec3 degrees) { setLocalRotation(quatFromEuler(degrees)); }
    vec3 localScale() const { return localScale_; }
    void setLocalScale(vec3 s);

    vec3 position() const;
    void setPosition(vec3 p);
    quat rotation() const;
    void setRotation(quat r);
    vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    void setEulerAngles(vec3 degrees) { setRotation(quatFromEuler(degrees)); }
    // The world scale as the product of the local scales up the chain (rotation ignored).
    vec3 lossyScale() const;

    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const;
    vec3 transformPoint(vec3 local) const;
    vec3 inverseTransformPoint(vec3 world) const;

    void translate(vec3 delta) { setPosition(position() + delta); }

    Transform* parent() const { return parent_; }
    // Moves this object under `parent` (none: to the root of its scene) as the last child.
    // With keepWorld the world position, rotation and scale stay as they were.
    void setParent(Transform* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // The i-th child; out of range logs an error and gives none.
    Transform* child(int index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling() { setSiblingIndex(0); }
    // A descendant by a path of names separated by '/'; none when a step is missing.
    Transform* find(std::string_view path) const;
    Transform& root();
    bool isChildOf(const Transform& ancestor) const;

    // A watched transform reports to the world's move listener whenever its world values may
    // have changed (once until they are read again); physics watches its colliders this way.
    void setWatched(bool watched) { watched_ = watched; }
    bool watched() const { return watched_; }

private:
    friend class World;
    friend class SceneObject;

    void markDirty();

    vec3 localPosition_{0.0f};
    quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    mutable glm::mat4 world_{1.0f};
    // Invariant: a clean transform has clean ancestors, so marking can stop at a dirty one.
    mutable bool dirty_ = true;
    bool watched_ = false;
};

} // namespace engine
