#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace park {

// Fixed playback speeds for the small rides that decorate other scenes; the menu keeps its
// own pace for all but the chair swing.
class SpeedController : public engine::Behaviour {
    ENGINE_COMPONENT(SpeedController, engine::Behaviour)

    engine::Ref<engine::Animator> merrygoround;
    engine::Ref<engine::Animator> pirateboat;
    engine::Ref<engine::Animator> ferriswheel;
    engine::Ref<engine::Animator> chairswing;

    void onStart() override;

    static void contract(const SpeedController& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("merrygoround", &SpeedController::merrygoround);
        v("pirateboat", &SpeedController::pirateboat);
        v("ferriswheel", &SpeedController::ferriswheel);
        v("chairswing", &SpeedController::chairswing);
    }
};

} // namespace park
