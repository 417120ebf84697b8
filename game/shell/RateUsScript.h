#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace park {

// The rate-us popup, offered on a counter of the scene's starts in this run until the player
// rates. While it shows, the game's time stands still; either of its buttons starts it again.
class RateUsScript : public engine::Behaviour, public engine::SceneInstance<RateUsScript> {
    ENGINE_COMPONENT(RateUsScript, engine::Behaviour)

    engine::Ref<engine::ui::Image> blackTexture; // the full-screen dimmer
    engine::Ref<engine::SceneObject> rateUsPopUp;
    bool isCounterBased = true;
    int afterHowMuchIteration = 4;

    // Starts of the scene until the next offer; 1 offers it at this start.
    static inline int iterationCounter = 0;

    void onCreate() override { instance = this; }
    void onStart() override;

    void show();
    void hide();

    // --- button actions ---------------------------------------------------------------------
    void rateUsButton();
    void WillRateUsLaterButton();

    static void resetStatics();
    static void contract(const RateUsScript& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("blackTexture", &RateUsScript::blackTexture);
        v("rateUsPopUp", &RateUsScript::rateUsPopUp);
        v("isCounterBased", &RateUsScript::isCounterBased);
        v("afterHowMuchIteration", &RateUsScript::afterHowMuchIteration);
    }
};

} // namespace park
