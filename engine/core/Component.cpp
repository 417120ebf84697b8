#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const {
    return object_->transform();
}
World& Component::world() const {
    return object_->world();
}
const std::string& Component::name() const {
    return object_->name();
}

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (isAttached() && !isDestroyed()) world().syncComponent(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && isAttached() && object().activeInHierarchy();
}

} // namespace engine
