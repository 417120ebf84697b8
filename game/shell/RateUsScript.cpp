/*
 * Counts scene starts in a static counter and offers the rating popup when it stands at 1, unless
 * a rating is stored or the network is unreachable. show dims the screen first; the popup opens
 * and time stops when that fade completes. Both buttons set the time scale back to 1 themselves,
 * since hide leaves it alone.
 */
#include "game/shell/RateUsScript.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneContract.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "engine/tween/Tween.h"

namespace park {

namespace {
constexpr const char* kRated = "IsWeRated";
constexpr float kFade = 0.5f;
} // namespace

void RateUsScript::onStart() {
    if (!isCounterBased) return;
    // With afterHowMuchIteration 4, the first start takes 0 to -1 and resets to 4. Starts two to
    // four bring it down to 1, the fifth offers the popup and resets to 4, and the next offer
    // falls on the ninth.
    if (iterationCounter == 1) show();
    --iterationCounter;
    if (iterationCounter <= 0) iterationCounter = afterHowMuchIteration;
}

void RateUsScript::show() {
    if (world().module<engine::Storage>().preferences().getInt(kRated) != 0) return;
    if (!world().module<engine::Device>().isNetworkReachable()) return;
    engine::ui::Image* dimmer = blackTexture.get();
    if (!dimmer) return;
    dimmer->raycastTarget = true;
    // The lambda holds its own copy of the reference and resolves it on completion, so it does not
    // reach back into this component.
    engine::Ref<engine::SceneObject> popup = rateUsPopUp;
    engine::tween::color(*dimmer, {1.0f, 1.0f, 1.0f, 0.5f}, kFade).onComplete([popup] {
        if (engine::SceneObject* p = popup.get()) p->setActive(true);
        engine::Time::setScale(0.0f);
    });
}

void RateUsScript::hide() {
    if (engine::ui::Image* dimmer = blackTexture.get()) {
        dimmer->raycastTarget = false;
        engine::tween::kill(*dimmer);
        engine::tween::color(*dimmer, {1.0f, 1.0f, 1.0f, 0.0f}, kFade);
    }
    if (engine::SceneObject* p = rateUsPopUp.get()) p->setActive(false);
}

void RateUsScript::rateUsButton() {
    engine::Time::setScale(1.0f);
    world().module<engine::Storage>().preferences().setInt(kRated, 1);
    hide();
}

void RateUsScript::WillRateUsLaterButton() {
    engine::Time::setScale(1.0f);
    hide();
}

void RateUsScript::resetStatics() {
    iterationCounter = 0;
    resetInstance();
}

void RateUsScript::contract(const RateUsScript& self, engine::SceneContract& need) {
    need.set(self.blackTexture, "blackTexture");
    need.set(self.rateUsPopUp, "rateUsPopUp");
    need.require(!self.isCounterBased || self.afterHowMuchIteration >= 1,
                 "an \"afterHowMuchIteration\" of 1 or more");
    need.single<RateUsScript>();
}

} // namespace park
