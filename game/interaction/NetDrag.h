#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/interaction/PlacingObjectData.h"

namespace park {

// A drop area's answer to an item placed on one of its points: the item is drawn in the drag
// layer at the point. Plates and glasses that touch its trigger settle by their drop logic
// (one still held settles when it is let go).
class NetDrag : public engine::Behaviour {
    ENGINE_COMPONENT(NetDrag, engine::Behaviour)

    void StartEffect(engine::Transform& parent1);

    void onEnable() override;
    void onDisable() override;
    void onTriggerBegin(engine::Collider& other) override;

    static void contract(const NetDrag& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}

private:
    engine::Ref<PlacingObjectData> area_;
};

} // namespace park
