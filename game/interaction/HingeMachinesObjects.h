#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace park {

// A jointed machine part bent by dragging: the finger moves the target of its inverse
// kinematics chain, and the part turns smoothly toward its focus point.
class HingeMachinesObjects : public engine::Behaviour {
    ENGINE_COMPONENT(HingeMachinesObjects, engine::Behaviour)

    engine::Ref<engine::Transform> IK_CCD;
    engine::Ref<engine::Transform> focusPoint;

    void onPress() override;
    void onDrag() override;
    void onRelease() override;
    // Taken away mid-press, it gives the camera back: no release would come.
    void onDisable() override;

    static void contract(const HingeMachinesObjects& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("IK_CCD", &HingeMachinesObjects::IK_CCD);
        v("focusPoint", &HingeMachinesObjects::focusPoint);
    }

private:
    engine::vec3 offset{0.0f};
    engine::vec3 curScreenPoint{0.0f};
    engine::vec3 curPosition{0.0f};
    bool pressed_ = false;
};

} // namespace park
