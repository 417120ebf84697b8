#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/minigames/flow/MiniGameFlow.h"

namespace park {

// A bowl on a belt, named after its colour. A blob whose name holds that colour fills the bar
// "BarEmpty" one step; the fifth step from empty wins: the win object, the belts stopped, the
// celebration and the coins, once.
class BowlCheck : public engine::Behaviour {
    ENGINE_COMPONENT(BowlCheck, engine::Behaviour)

    static constexpr float kStep = 1.078f;
    static constexpr int kSceneNumber = 14;
    // What a blob is called once it scored, so that no bowl takes it again.
    static constexpr const char* kSpentName = "Spent Paint";

    engine::Ref<engine::SceneObject> next; // the win object
    minigame::Particles levelWinParticles;

    // The latest bar height computed, and whether the win has happened; shared by every bowl.
    static inline float barIncerement = 0.0f;
    static inline bool oneTime = false;

    // The win panel's buttons: continue, home and retry.
    void next12();
    void LoadMain();
    void Retry();

    void onCreate() override;
    void onCollisionBegin(engine::Collider& other) override;

    static void resetStatics() {
        barIncerement = 0.0f;
        oneTime = false;
    }
    static void contract(const BowlCheck& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("next", &BowlCheck::next);
        v("levelWinParticles", &BowlCheck::levelWinParticles);
    }

private:
    void score(engine::SceneObject& blob);
    void win();
};

} // namespace park
