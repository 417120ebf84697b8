/*
 * Sets the playback speed of up to four ride animators once, at start. Animators left unset are
 * skipped, so a scene needs only some of the rides.
 */
#include "game/rides/SpeedController.h"

#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneManager.h"

namespace park {

namespace {

void setSpeed(const engine::Ref<engine::Animator>& ride, float speed) {
    if (engine::Animator* animator = ride.get()) animator->speed = speed;
}

} // namespace

void SpeedController::onStart() {
    // Only "Main Menu" is exempt; any other scene gets all four speeds.
    if (engine::SceneManager::get().activeSceneName() != "Main Menu") {
        setSpeed(merrygoround, 0.6f);
        setSpeed(pirateboat, 0.4f);
        setSpeed(ferriswheel, 0.6f);
    }
    setSpeed(chairswing, 0.45f);
}

void SpeedController::contract(const SpeedController& self, engine::SceneContract& need) {
    need.require(self.merrygoround || self.pirateboat || self.ferriswheel || self.chairswing,
                 "one of its rides' animators set");
}

} // namespace park
