/*
 * Undoes the Ferris wheel's change to the ride view along two timelines begun by one press. next1
 * ends the music and shows the buttons after half a second, while toBoardingView starts the
 * wheel's tweens and the fade, waits, moves the camera and leaves the animation's reset to next.
 * The wheel is the one FerrisWheelControl moved, found by the same name.
 */
#include "game/rides/GoBackHalfView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Soundsss.h"
#include "game/rides/FerrisWheelView.h"
#include "game/rides/RideButtons.h"
#include "game/rides/RotateWheel.h"
#include "game/shell/ScreenFader.h"

namespace park {

void GoBackHalfView::onPress() {
    ridebuttons::click();
    callLater(&GoBackHalfView::next1, 0.5f);
    startRoutine(toBoardingView());
}

engine::Routine GoBackHalfView::toBoardingView() {
    if (engine::SceneObject* ps = PS.get()) ps->setActive(false);
    if (engine::SceneObject* w = ferriswheel::wheel(world())) {
        // The callback holds its own reference to the character instead of this component, and
        // looks it up again when the 3 s lift ends, since the object may be gone by then.
        engine::Ref<engine::SceneObject> shown = character;
        ferriswheel::moveWheel(*w, {1.0f, 1.0f}, 5.16f).onComplete([shown] {
            if (engine::SceneObject* c = shown.get()) c->setActive(true);
        });
    }
    ridebuttons::fade(1);
    co_await engine::waitRealtime(ridebuttons::fadeSeconds());
    ridebuttons::moveCamera(world(), ferriswheel::kBoardingCamera);
    callLater(&GoBackHalfView::next, 0.5f);
}

void GoBackHalfView::next1() {
    ridebuttons::stopMusic();
    if (engine::SceneObject* b = back.get()) b->setActive(true);
    if (engine::SceneObject* m = miniGameBtn.get()) m->setActive(true);
}

void GoBackHalfView::next() {
    if (engine::Animator* ride = pirateBoat.get()) {
        // Disabling alone would leave the wheel in the pose where the ride stopped. Both calls
        // come before the fade clears, so the snap to the first pose stays hidden.
        ride->resetToFirstPose();
        ride->setEnabled(false);
        // The first pose is the wheel as the scene opened, cabin 0 at the boarding place: the
        // boarding count must say so, or another cabin than the one there would open.
        if (auto* boarding = ride->object().getComponent<RotateWheel>()) boarding->i = 0;
    }
    ridebuttons::fade(-1);
}

void GoBackHalfView::contract(const GoBackHalfView& self, engine::SceneContract& need) {
    need.component<engine::Collider>("a collider to be pressed on");
    need.set(self.pirateBoat, "pirateBoat");
    need.set(self.back, "back");
    need.set(self.miniGameBtn, "miniGameBtn");
    need.set(self.character, "character");
    need.set(self.PS, "PS");
    need.object("ferris-wheel");
    need.mainCamera();
    need.single<ScreenFader>();
    need.single<SoundManager>();
    need.single<Soundsss>();
}

} // namespace park
