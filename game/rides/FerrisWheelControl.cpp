/*
 * Drives the Ferris wheel's buttons through one component type that picks its behaviour from its
 * object's name at the press. Right and left change the shared bar values through
 * ridebuttons::press. Start runs a chain of startRide, the toRideView routine, next and next1,
 * each stage scheduling the one after it, so the camera jumps only once the fade has been waited
 * for and the back button works again only at the end. Stop just disables the animator and ends
 * the music.
 */
#include "game/rides/FerrisWheelControl.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Soundsss.h"
#include "game/characters/CharacterBarController.h"
#include "game/rides/FerrisWheelView.h"
#include "game/rides/RideButtons.h"
#include "game/shell/ScreenFader.h"

namespace park {

namespace {

// The back-to-boarding button, held while the view changes.
constexpr const char* kBackButton = "BackButton (1)";

} // namespace

void FerrisWheelControl::onCreate() {
    // The bar's values are static and so outlive a scene; without this a new one would open with
    // the last one's speed. Each button resets them to the same values, so repeating it at
    // creation does no harm.
    resetStatics();
}

void FerrisWheelControl::onUpdate() {
    ridebuttons::follow(a, speed);
}

void FerrisWheelControl::onPress() {
    const std::string& role = object().name();
    // A press that finds the bar at its end returns stayed and still clicks. Start and Stop return
    // none here and click in startRide and stopRide instead, so no press clicks twice.
    if (ridebuttons::press(role, a, speed, speedBar.get()) != ridebuttons::BarPress::none)
        ridebuttons::click();
    if (role == "Start") startRide();
    if (role == "Stop") stopRide();
}

void FerrisWheelControl::startRide() {
    // Held from here until next1: pressed in between, it would start the way back while toRideView
    // is still moving the same wheel and camera.
    ridebuttons::setCollider(world().find(kBackButton), false);
    ridebuttons::click();
    ridebuttons::show(back, false);
    ridebuttons::show(miniGameBtn, false);
    for (const auto* cabin : {&locker, &locker1, &locker2, &locker3, &locker4, &locker5})
        if (LockerObject* l = cabin->get()) l->CurrentState(lockerState::close);
    ridebuttons::show(character, false);
    if (CharacterBarController* panel = CharacterBarController::instance.get()) panel->ClosePanel();
    startRoutine(toRideView());
}

engine::Routine FerrisWheelControl::toRideView() {
    ridebuttons::show(PS, true);
    // Not waited for: the wheel's tweens run on beside the fade, up to 3 s for the lift.
    if (engine::SceneObject* w = ferriswheel::wheel(world()))
        ferriswheel::moveWheel(*w, {0.6f, 0.8f}, 6.5f);
    ridebuttons::fade(1);
    // Real time: the fade runs on whatever the game's time scale is.
    co_await engine::waitRealtime(ridebuttons::fadeSeconds());
    // The panel closed at the press slides the camera home; moved before that ends, the camera
    // would be taken back to the boarding view.
    if (ridebuttons::cameraSliding(world()))
        co_await engine::waitUntil([this] { return !ridebuttons::cameraSliding(world()); });
    // A jump, not a slide, so it has to come after the fade's wait, when the screen is covered.
    ridebuttons::moveCamera(world(), ferriswheel::kRideCamera);
    callLater(&FerrisWheelControl::next, 0.5f);
}

void FerrisWheelControl::next() {
    callLater(&FerrisWheelControl::next1, 1.0f);
    if (engine::Animator* ride = pirateBoat.get()) {
        // The bar's speed is copied here and not at the press, so right or left pressed during the
        // fade still counts. Nothing else in this class hands it to the animator.
        ride->speed = speed;
        ride->setEnabled(true);
    }
    ridebuttons::fade(-1);
}

void FerrisWheelControl::next1() {
    // Comes 1 s after the fade begins to clear, which is 1.5 s after the camera's jump.
    ridebuttons::setCollider(world().find(kBackButton), true);
    ridebuttons::startMusic();
}

void FerrisWheelControl::stopRide() {
    ridebuttons::click();
    ridebuttons::stopMusic();
    // Disabled without a reset, so the wheel keeps its pose; going back to the first pose is left
    // to GoBackHalfView::next.
    if (engine::Animator* ride = pirateBoat.get()) ride->setEnabled(false);
}

void FerrisWheelControl::contract(const FerrisWheelControl& self, engine::SceneContract& need) {
    const std::string& role = self.object().name();
    need.require(ridebuttons::isButton(role),
                 "its object named \"right\", \"left\", \"Start\" or \"Stop\"");
    need.component<engine::Collider>("a collider to be pressed on");
    need.single<SoundManager>();
    need.single<Soundsss>();
    // The needs grow by role: the bar's two buttons use only the knob, Stop only the animator, and
    // Start the animator and all that follows.
    if (role == "right" || role == "left") {
        need.set(self.speedBar, "speedBar");
        return;
    }
    need.set(self.pirateBoat, "pirateBoat");
    if (role == "Stop") return;
    need.set(self.PS, "PS");
    need.set(self.back, "back");
    need.set(self.miniGameBtn, "miniGameBtn");
    need.set(self.character, "character");
    need.set(self.locker, "locker");
    need.set(self.locker1, "locker1");
    need.set(self.locker2, "locker2");
    need.set(self.locker3, "locker3");
    need.set(self.locker4, "locker4");
    need.set(self.locker5, "locker5");
    if (engine::SceneObject* backButton = need.object(kBackButton))
        need.component<engine::Collider>(*backButton, "a collider held while the view changes");
    need.object("ferris-wheel");
    need.mainCamera();
    need.single<ScreenFader>();
    need.single<CharacterBarController>();
}

} // namespace park
