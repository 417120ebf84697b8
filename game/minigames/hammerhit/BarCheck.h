#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace park {

// The hammer hit's score bar ("barbg", its fill the sprite on its child 0): the drawn width
// `a` catches up with the score at 0.1 a frame, and a full score wins the game.
class BarCheck : public engine::Behaviour {
    ENGINE_COMPONENT(BarCheck, engine::Behaviour)

    static constexpr const char* kBar = "barbg";
    // Five bonks of 1.172 reach it (in single precision); four do not.
    static constexpr float kWinScore = 5.86f;
    static constexpr float kGrowPerFrame = 0.1f;
    static constexpr float kFillHeight = 0.45f;

    // The score.
    static inline float width = 0.0f;

    float a = 0.0f;
    engine::Ref<engine::ParticleSystem> PS;
    engine::Ref<engine::SceneObject> restart;
    engine::Ref<engine::SceneObject> forward;
    engine::Ref<engine::SceneObject> backBtn;

    void onStart() override;
    void onUpdate() override;

    static void resetStatics() { width = 0.0f; }
    static void contract(const BarCheck& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("a", &BarCheck::a, engine::ranges::extent);
        v("PS", &BarCheck::PS);
        v("restart", &BarCheck::restart);
        v("forward", &BarCheck::forward);
        v("backBtn", &BarCheck::backBtn);
    }

private:
    engine::Ref<engine::SpriteRenderer> fill_;
};

} // namespace park
