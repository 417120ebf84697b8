#include "game/feedback/LockerSparkles.h"
#include "engine/scene/SceneContract.h"

namespace park {

void LockerSparkles::onEnable() {
    // A locker may have turned while this was off; that turn is not an opening seen now.
    seen_ = false;
}

void LockerSparkles::onUpdate() {
    if (!locker) return;
    const bool open = locker->CurrentState() == lockerState::open;
    const bool opened = seen_ && open && !wasOpen_;
    wasOpen_ = open;
    seen_ = true;
    if (!opened) return;
    if (!sparkles) sparkles = getComponent<engine::ParticleSystem>();
    if (!sparkles) return;
    sparkles->stop();
    sparkles->play();
    ++openings;
}

void LockerSparkles::contract(const LockerSparkles& self, engine::SceneContract& need) {
    need.set(self.locker, "locker");
    if (!self.sparkles) need.component<engine::ParticleSystem>("the sparkles");
}

} // namespace park
