#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A circle of `radius` (local units) around the offset. Under an uneven scale it stays round,
// with the radius scaled by the larger of the x and y scales.
class CircleCollider : public Collider {
    ENGINE_COMPONENT(CircleCollider, Collider)

    float radius() const { return radius_; }
    void setRadius(float radius);

    ColliderOutline outline(const glm::mat4& localToWorld) const override;

    template <class V>
    static void describe(V& v) {
        v("radius", &CircleCollider::radius_, ranges::size);
    }

private:
    // Logs the first time the size cannot be used.
    bool checkSize() const;

    float radius_ = 0.5f;
};

} // namespace engine
