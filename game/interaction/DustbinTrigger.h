#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace park {

// A bin that swallows the plates and glasses that enter its trigger: each flies to the bin's
// mouth (a fixed world point, where the scene puts the bin), shrinks to nothing and is gone. One
// still in the finger is taken out of it first, and none can be picked up again on its way in.
class DustbinTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(DustbinTrigger, engine::Behaviour)

    void onTriggerBegin(engine::Collider& other) override;

    static void contract(const DustbinTrigger& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}

private:
    void swallow(engine::SceneObject& o);

    std::vector<engine::Ref<engine::SceneObject>> swallowing_;
};

} // namespace park
