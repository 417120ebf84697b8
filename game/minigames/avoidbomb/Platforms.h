#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
class SpriteRenderer;
}

namespace park {

// A platform of the avoid-the-bomb track: the first landing on it gives the ball its jump back
// and grows the progress bar that rides with the camera by one step; a full bar wins, once.
class Platforms : public engine::Behaviour {
    ENGINE_COMPONENT(Platforms, engine::Behaviour)

    static constexpr float kBarStep = 0.539f; // ten steps fill the bar

    engine::Ref<engine::SceneObject> camera; // its child 0's child 0 draws the bar
    engine::Ref<engine::SceneObject> next;   // the win object
    engine::Ref<engine::SceneObject> canvas; // its children 0 and 1 hide at the win
    std::vector<engine::Ref<engine::ParticleSystem>> levelWinParticles;

    // The bar's width, shared by every platform; the win has happened.
    static inline float barFloat = 0.0f;
    static inline bool oneTime = false;

    void onCreate() override;
    void onUpdate() override;
    void onCollisionBegin(engine::Collider& other) override;

    // --- button actions ---------------------------------------------------------------------
    void next12();
    void LoadMain();

    int landings() const { return i_; }
    engine::SpriteRenderer* bar() const;

    static void resetStatics() {
        barFloat = 0.0f;
        oneTime = false;
    }
    static void contract(const Platforms& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("camera", &Platforms::camera);
        v("next", &Platforms::next);
        v("canvas", &Platforms::canvas);
        v("levelWinParticles", &Platforms::levelWinParticles);
    }

private:
    void win();
    void leaveWon();

    int i_ = 0;
};

} // namespace park
