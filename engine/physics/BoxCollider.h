#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A rectangle of `size` (local units) centred on the offset; it turns and scales with its
// object.
class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider, Collider)

    vec2 size() const { return size_; }
    void setSize(vec2 size);

    ColliderOutline outline(const glm::mat4& localToWorld) const override;

    template <class V>
    static void describe(V& v) {
        v("size", &BoxCollider::size_, ranges::size);
    }

private:
    // Logs the first time the size cannot be used.
    bool checkSize() const;

    vec2 size_{1.0f};
};

} // namespace engine
