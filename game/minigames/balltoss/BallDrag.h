#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Range.h"

namespace park {

// A ball pushed by dragging: while dragged its rigid body moves at the finger's change of
// screen position per frame; let go after it has met the "background" trigger, it keeps at
// most `topSpeed`. Triggers hold it against gravity while it is inside them.
class BallDrag : public engine::Behaviour {
    ENGINE_COMPONENT(BallDrag, engine::Behaviour)

    float topSpeed = 2.0f;
    bool dragEnable = true;

    void onPress() override;
    void onDrag() override;
    void onRelease() override;
    void onPhysicsStep() override;
    void onTriggerBegin(engine::Collider& other) override;
    void onTriggerEnd(engine::Collider& other) override;

    engine::vec3 force() const { return force_; }

    static void contract(const BallDrag& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("topSpeed", &BallDrag::topSpeed, engine::ranges::speed);
        v("dragEnable", &BallDrag::dragEnable);
    }

private:
    engine::vec3 pointer() const;

    engine::vec3 gameObjectSreenPoint{0.0f};
    engine::vec3 mousePreviousLocation{0.0f};
    engine::vec3 mouseCurLocation{0.0f};
    engine::vec3 force_{0.0f};
};

} // namespace park
