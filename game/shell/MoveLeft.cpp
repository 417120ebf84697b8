/*
 * Moves an object along x up to a limit, holds it there for a delay, then puts it back at its
 * start to repeat. onUpdate runs this cycle on xStartPos and tempTime, both filled by onStart. A
 * press stores a flag in the preferences, opens a store page and deactivates the object; onEnable
 * reads the same flag, so the object hides itself again in later runs.
 */
#include "game/shell/MoveLeft.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneContract.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "game/ads/AnalyticsVantor.h"
#include "game/shell/StorePage.h"

namespace park {

namespace {
constexpr const char* kRetired = "GiveRate";
}

void MoveLeft::onEnable() {
    if (world().module<engine::Storage>().preferences().getInt(kRetired) == 1)
        object().setActive(false);
}

void MoveLeft::onStart() {
    xStartPos = transform().localPosition().x;
    tempTime = timeDelay;
}

void MoveLeft::onUpdate() {
    engine::vec3 p = transform().localPosition();
    // The last step may end past right_X_Pos: at speed 300 a 0.02 s frame moves 6 units, so from 2
    // units short it stops 4 beyond.
    if (p.x < right_X_Pos) {
        p.x += MovingSpeed * engine::Time::delta();
        transform().setLocalPosition(p);
        return;
    }
    if (tempTime > 0.0f) {
        tempTime -= engine::Time::delta();
        return;
    }
    tempTime = timeDelay;
    p.x = xStartPos;
    transform().setLocalPosition(p);
}

void MoveLeft::RateBtnClicked() {
    world().module<engine::Storage>().preferences().setInt(kRetired, 1);
    AnalyticsVantor::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::RateGame,
                                 "Bird Btn Clicked");
    world().module<engine::Device>().openUrl(storePage(storeSite, otherAppId));
    object().setActive(false);
}

void MoveLeft::contract(const MoveLeft& self, engine::SceneContract& need) {
    need.require(!self.otherAppId.empty(), "its setting \"otherAppId\" set");
    need.require(self.MovingSpeed > 0.0f, "a \"MovingSpeed\" above 0 to fly at all");
}

} // namespace park
