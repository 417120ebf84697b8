/*
 * Stores position, rotation and scale relative to the parent and works out world values from them
 * on demand. The local setters store a value and mark the transforms below as dirty; localToWorld
 * rebuilds a dirty matrix from the parent's. The world setters first convert their argument
 * through the parent, then use the local ones. Reparenting reads the world values, moves the
 * owning pointer through the world's detach and attach, and writes the values back if asked.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

// Stopping at a dirty transform is enough because localToWorld cleans the parent before the child,
// so nothing below a dirty one is clean. The flag is set before the report, so a listener that
// reads the matrix gets the new one.
void Transform::markDirty() {
    if (dirty_) return;
    dirty_ = true;
    if (watched_) object().world().noteMoved(*this);
    for (auto& c : children_)
        c->transform().markDirty();
}

void Transform::setLocalPosition(vec3 p) {
    localPosition_ = p;
    dirty_ = false; // force the walk: a watched descendant must hear of it
    markDirty();
}

void Transform::setLocalRotation(quat r) {
    localRotation_ = glm::normalize(r);
    dirty_ = false;
    markDirty();
}

void Transform::setLocalScale(vec3 s) {
    localScale_ = s;
    dirty_ = false;
    markDirty();
}

const glm::mat4& Transform::localToWorld() const {
    if (dirty_) {
        // Scale applies first, then rotation, then translation: unrotated, with scale 2 and
        // position (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0) in the parent's space.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

vec3 Transform::transformPoint(vec3 local) const {
    return vec3(localToWorld() * vec4(local, 1.0f));
}

vec3 Transform::inverseTransformPoint(vec3 world) const {
    return vec3(worldToLocal() * vec4(world, 1.0f));
}

vec3 Transform::position() const {
    return vec3(localToWorld()[3]);
}

void Transform::setPosition(vec3 p) {
    if (!parent_) {
        setLocalPosition(p);
        return;
    }
    setLocalPosition(parent_->inverseTransformPoint(p));
}

quat Transform::rotation() const {
    // Multiplies the quaternions up the chain instead of taking the matrix apart, so scale has no
    // influence on the result.
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::setRotation(quat r) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    SceneObject& self = object();
    if (self.isDestroyed()) {
        log::error("setParent on destroyed \"{}\"", self.name());
        return;
    }
    // A cycle would make the walks up parent_, such as root() and isChildOf(), run forever.
    if (parent == this || (parent && parent->isChildOf(*this))) {
        log::error("setParent: \"{}\" cannot go under itself", self.path());
        return;
    }
    if (parent && parent->object().isDestroyed()) {
        log::error("setParent: the new parent of \"{}\" is destroyed", self.path());
        return;
    }
    // These must be read before the detach, while the old parent chain still gives them.
    const vec3 worldPos = position();
    const quat worldRot = rotation();
    const vec3 worldScale = lossyScale();
    World& w = self.world();
    // A root keeps its scene; leaving a parent returns to the scene of the old root.
    Scene* scene = &self.scene();
    auto owned = w.detach(self);
    w.attach(std::move(owned), parent, scene);
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
        vec3 parentScale = parent ? parent->lossyScale() : vec3(1.0f);
        vec3 s = localScale_;
        // A world scale of 6 under a parent scale of 2 becomes a local 3. An axis on which the
        // parent's scale is almost zero keeps its local value, as there is nothing sensible to
        // divide by.
        for (int i = 0; i < 3; ++i)
            if (std::abs(parentScale[i]) > 1e-12f) s[i] = worldScale[i] / parentScale[i];
        setLocalScale(s);
    }
    w.refreshActive(self);
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) {
        log::error("child {} of \"{}\" does not exist ({} children)", index, object().path(),
                   childCount());
        return nullptr;
    }
    return &children_[static_cast<std::size_t>(index)]->transform();
}

int Transform::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : object().scene().roots();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &object()) return static_cast<int>(i);
    return 0;
}

void Transform::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : object().scene().roots_;
    const int from = siblingIndex();
    // The target counts positions after the removal: in A B C D, moving A to 2 leaves B C D, then
    // gives B C A D.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto owned = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

void Transform::setAsLastSibling() {
    const auto& list = parent_ ? parent_->children_ : object().scene().roots();
    setSiblingIndex(static_cast<int>(list.size()) - 1);
}

// Each step takes the first child of that name that is not destroyed and does not go back to try a
// later namesake. For "A/B" the loop finds A, shortens the path to "B", finds B and ends on the
// empty rest. An empty path gives this transform itself.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& c : at->children_)
            if (!c->isDestroyed() && c->name() == step) {
                next = &c->transform();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

} // namespace engine
