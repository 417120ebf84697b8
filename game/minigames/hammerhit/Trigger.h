#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace park {

// A target of the hammer hit, acting by its object's name: tapped, the face ("happy") takes
// a bonk, looks sad for a moment and scores; the bomb ("Bomb") blows up and ends the game.
// Child 0 is the target's hammer; the face's child 1 its hit effect, the bomb's child 2 its
// explosion.
class Trigger : public engine::Behaviour {
    ENGINE_COMPONENT(Trigger, engine::Behaviour)

    static constexpr const char* kFace = "happy";
    static constexpr const char* kBomb = "Bomb";
    // What one bonk adds to the score bar.
    static constexpr float kScorePerHit = 1.172f;
    static constexpr float kSwingDegrees = 19.5f;
    static constexpr float kSwingSeconds = 0.15f;
    static constexpr float kFlashSeconds = 0.15f;

    // 1 once the face showing now has been hit; each appearance clears it.
    static inline int i = 0;

    std::string sad;
    engine::Ref<engine::SceneObject> forward;
    engine::Ref<engine::SceneObject> restart;
    engine::Ref<engine::SceneObject> backBtn;

    std::string happy; // the target's own picture, taken at its start
    int j = 0;         // the bomb has been hit

    void onStart() override;
    void onPress() override;

    static void resetStatics() { i = 0; }
    static void contract(const Trigger& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("sad", &Trigger::sad, engine::AssetKind::Sprite);
        v("forward", &Trigger::forward);
        v("restart", &Trigger::restart);
        v("backBtn", &Trigger::backBtn);
    }

private:
    void hitFace();
    void hitBomb();
    void hideEffect();
    void afterBlast();
    engine::SceneObject* childObject(int index) const;
    // Starts the hammer's swing down; `landed` runs when it lands.
    void swing(engine::SceneObject& hammer, void (Trigger::*landed)());
    void faceLanded();
    void bombLanded();
};

} // namespace park
