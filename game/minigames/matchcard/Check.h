#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/flow/MiniGameFlow.h"

namespace park {

// A card of the match-card table: tapped, it turns face up; two face-up cards are judged in
// the next frame and kept when their pictures match, turned back when they do not. The card
// the start button is bound to also runs the timer bar and the end of the game. All cards
// share the table's state.
class Check : public engine::Behaviour {
    ENGINE_COMPONENT(Check, engine::Behaviour)

    static constexpr int kPairs = 7;
    static constexpr float kBarStart = minigame::kBarLength; // a full bar
    // Per frame, not per second: a full bar lasts just under six thousand frames.
    static constexpr float kBarStep = 0.0009f;
    static constexpr int kBackInFront = 2;
    static constexpr int kBackBehind = -1;
    static constexpr int kScene = 15;

    std::vector<engine::Ref<engine::SceneObject>> gameobjects; // every card of the table
    engine::Ref<engine::SpriteRenderer> fillBar;               // its width is the time left
    engine::Ref<engine::SceneObject> popUp;
    engine::Ref<engine::SceneObject> failPopup;
    engine::Ref<engine::SceneObject> nextButton;
    std::vector<engine::Ref<engine::ParticleSystem>> winParticles;

    // Set on the card whose StartGamePlay the start button called; only it runs each frame.
    bool isGameStart = false;

    // --- the table's state, shared by every card ----------------------------------------------
    static inline std::array<std::string, 2> gameobjectsNames{}; // the face-up cards waiting
    static inline int doCheck = 0;                               // how many are waiting
    static inline int numberOfMatches = 0;
    static inline float barDecrement = kBarStart; // the time left, equal to the bar's width
    static inline bool breakk = false;            // time is up: taps are ignored

    // --- button actions ---------------------------------------------------------------------
    void StartGamePlay();
    void play12(); // continue and home
    void Retry();

    void onCreate() override;
    void onPress() override;
    void onUpdate() override;

    // The sprite name of a card's picture (its first child's first child); empty without one.
    static std::string pictureOf(const engine::SceneObject& card);
    // Whether another card may be turned up now: not after time is up, and never a third
    // one while two are up or turning.
    static bool canTurnUp();

    static void resetStatics();
    static void contract(const Check& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("gameobjects", &Check::gameobjects);
        v("fillBar", &Check::fillBar);
        v("popUp", &Check::popUp);
        v("failPopup", &Check::failPopup);
        v("nextButton", &Check::nextButton);
        v("winParticles", &Check::winParticles);
    }

private:
    void setTable(bool enabled);
    void turnedUp();
    void judge();
    void turnBackPair();
    void fail();
    void win();
    engine::SceneObject* cardNamed(const std::string& name) const;

    // Cards between the press and the end of their turn; counted with the face-up ones so
    // that no third card starts to turn.
    static inline int turning = 0;
    static inline bool waitingToTurnBack = false; // a mismatched pair, shown for a moment
    static inline bool leaving = false;           // a panel button was pressed: the scene is going

    bool up_ = false; // face up or turning up
    std::array<engine::Ref<engine::SceneObject>, 2> mismatched_;
};

} // namespace park
