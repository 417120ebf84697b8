#pragma once

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/minigames/flow/MiniGameFlow.h"

namespace engine {
class Collider;
}

namespace park {

// The burger game's tray: dragged along the bottom, it catches the falling ingredients whose
// centre lands over the top of its stack and piles them up. Catching the owed number wins; a
// top bun caught while some are still owed fails the game and stops time.
class BurgerDrag : public engine::Behaviour {
    ENGINE_COMPONENT(BurgerDrag, engine::Behaviour)

    static constexpr int kSceneNumber = 12;
    static constexpr int kMinCount = 9;
    static constexpr int kMaxCount = 16;
    // How far from the stack top an ingredient's centre may land and still be caught.
    static constexpr float kCatchWindow = 0.18f;
    static constexpr float kTrayY = -2.69f;
    // Each catch raises the collider's top by one ingredient, keeping its bottom.
    static constexpr float kOffsetStep = 0.1278044f;
    static constexpr float kSizeStep = 0.2556088f;

    engine::Ref<engine::SceneObject> failPanel;
    engine::Ref<engine::SceneObject> winPanel;
    minigame::Particles winParticles;
    engine::Ref<engine::ui::Text> counter;

    // The game is over, won or failed; also read by Generate and DestroyObjects.
    static inline bool done = false;

    void onCreate() override;
    void onPress() override;
    void onDrag() override;
    void onUpdate() override;
    void onCollisionBegin(engine::Collider& other) override;

    // --- panel buttons ---
    void next12();
    void LoadMain();
    void Retry();

    int count() const { return count_; }
    float forBar() const { return forBar_; }

    static void resetStatics() { done = false; }
    static void contract(const BurgerDrag& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("failPanel", &BurgerDrag::failPanel);
        v("winPanel", &BurgerDrag::winPanel);
        v("winParticles", &BurgerDrag::winParticles);
        v("counter", &BurgerDrag::counter);
    }

private:
    void catchIngredient(engine::SceneObject& ingredient);
    void miss(engine::SceneObject& ingredient, float stackTopX);
    void fail();
    void growBar();
    void showCount();
    void squeeze();

    int count_ = 0;
    float forBar_ = 0.0f;
    engine::vec3 offset_{0.0f};
    float f_ = 0.0f;
    float f1_ = 0.0f;
    int squeezedAt_ = 0; // the child count the last squeeze started at
    bool paid_ = false;
};

} // namespace park
