/*
 * Turns the wheel one cabin per press and moves the player's access on to the next cabin.
 * onPress() switches off its own collider and starts the turns, and turned() switches it on again
 * and advances `i`. Until then `i` still names the old cabin, and onAfterUpdate() keeps applying
 * it to the lockers.
 */
#include "game/rides/RotateWheel.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Soundsss.h"
#include "game/interaction/LockerObject.h"
#include "game/rides/FerrisWheelView.h"
#include "game/rides/RideButtons.h"

namespace park {

namespace {

constexpr engine::vec3 kAxis{0.0f, 0.0f, 1.0f};

// A negative `only` enables every cabin; otherwise just the cabin with that index stays enabled.
void enableCabins(const engine::World& world, int only) {
    engine::SceneObject* wheel = ferriswheel::wheel(world);
    if (!wheel) return;
    engine::Transform& t = wheel->transform();
    for (int n = 0; n < RotateWheel::kCabins && n < t.childCount(); ++n)
        if (auto* cabin = t.child(n)->object().getComponent<LockerObject>())
            cabin->setEnabled(only < 0 || n == only);
}

} // namespace

void RotateWheel::onCreate() {
    wheelRotate = 0;
    cabinRotate = 0;
    i = 0;
    enableCabins(world(), -1);
}

void RotateWheel::onAfterUpdate() {
    // Applied again on each pass, so a new `i` takes effect without turned() having to touch the
    // cabins.
    enableCabins(world(), i);
}

void RotateWheel::onPress() {
    ridebuttons::click();
    // Off until the turn ends, so a press meanwhile does nothing.
    ridebuttons::setCollider(&object(), false);
    wheelRotate = 60;
    // The exact opposite of the wheel's angle, over the same second, so the two cancel out for a
    // cabin carried by the wheel.
    cabinRotate = -60;
    engine::SceneObject* wheel = ferriswheel::wheel(world());
    // With no wheel there is no tween to call turned(), and the collider would stay off for good;
    // the case of no cabins below is handled for the same reason.
    if (!wheel) {
        turned();
        return;
    }
    engine::Transform& t = wheel->transform();
    engine::tween::rotateAround(t, kAxis, wheelRotate, 1.0f);
    const int cabins = std::min(kCabins, t.childCount());
    for (int n = 0; n < cabins; ++n) {
        auto h = engine::tween::rotateAround(*t.child(n), kAxis, cabinRotate, 1.0f);
        // Only the last cabin reports the end, so turned() runs once per press and not six times.
        if (n == cabins - 1)
            h.onComplete([self = engine::Ref<RotateWheel>(this)] {
                if (RotateWheel* w = self.get()) w->turned();
            });
    }
    if (cabins == 0) turned();
}

void RotateWheel::turned() {
    ridebuttons::setCollider(&object(), true);
    // Wraps round after the last cabin: from 5, (5 + 1) % 6 gives 0.
    i = (i + 1) % kCabins;
}

void RotateWheel::contract(const RotateWheel&, engine::SceneContract& need) {
    need.component<engine::Collider>("a collider to be pressed on");
    need.single<SoundManager>();
    need.single<Soundsss>();
    engine::SceneObject* wheel = need.object("ferris-wheel");
    if (!wheel || !need.children(*wheel, kCabins, "its six cabins")) return;
    for (int n = 0; n < kCabins; ++n)
        need.component<LockerObject>(wheel->transform().child(n)->object(), "a cabin's locker");
}

} // namespace park
