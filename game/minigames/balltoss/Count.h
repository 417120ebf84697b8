#pragma once

#include <array>
#include <string_view>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace park {

// The ball-toss stall's judge. Every frame: all six cans knocked down within four counted
// throws wins (stars, restart and forward, and once a prize toy stands up and grows); a can
// still standing once the fourth throw is counted ends the game with the buttons only.
class Count : public engine::Behaviour {
    ENGINE_COMPONENT(Count, engine::Behaviour)

    static constexpr std::array<std::string_view, 6> kCans{"can 1",     "can 1 (1)", "can 1 (2)",
                                                           "can 1 (3)", "can 1 (4)", "can 1 (5)"};
    static constexpr int kThrows = 4;
    static constexpr int kToys = 8;
    // A can below this height has fallen off the shelf; one at or above the other stands on it.
    static constexpr float kDownBelow = -2.51f;
    static constexpr float kStandingFrom = -1.78f;
    static constexpr float kPrizeSeconds = 2.0f;

    engine::Ref<engine::SceneObject> reload;
    engine::Ref<engine::SceneObject> next;
    engine::Ref<engine::SceneObject> backBtn;
    engine::Ref<engine::ParticleSystem> startsPS;
    // 1 once the prize has been given.
    int i = 0;

    // Throws counted so far, by the balls 3 s after each release.
    static inline int throwBall = 0;
    static void resetStatics() { throwBall = 0; }

    static bool isCanName(std::string_view name);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    static void contract(const Count& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("reload", &Count::reload);
        v("next", &Count::next);
        v("backBtn", &Count::backBtn);
        v("startsPS", &Count::startsPS);
        v("i", &Count::i);
    }

private:
    void showButtons();
    void givePrize();

    std::array<engine::Ref<engine::Transform>, kCans.size()> cans_{};
};

} // namespace park
