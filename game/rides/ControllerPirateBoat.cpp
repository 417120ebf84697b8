/*
 * Runs the pirate boat from four buttons and moves the scene from the boarding view to the ride
 * view. Start clears the boarding controls at once, then hands over to a timed chain: toRideView
 * fades and moves the camera, next places and swings the boat, and next1 brings the music and the
 * back button. The bar's position and speed are statics, so the Start button reads what the bar
 * buttons set. Stop ends only the swing and the music.
 */
#include "game/rides/ControllerPirateBoat.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Soundsss.h"
#include "game/characters/CharacterBarController.h"
#include "game/rides/PirateBoatView.h"
#include "game/rides/RideButtons.h"
#include "game/shell/Navigation.h"

namespace park {

namespace {

// The speed is written only when switching on, so a stop leaves the animator's speed as it was.
void setSwing(const engine::Ref<engine::Animator>& part, float speed, bool on) {
    if (engine::Animator* animator = part.get()) {
        if (on) animator->speed = speed;
        animator->setEnabled(on);
    }
}

} // namespace

void ControllerPirateBoat::onCreate() {
    resetStatics();
}

void ControllerPirateBoat::onUpdate() {
    // The bar functions work on a State, so the statics are copied in and only the speed is copied
    // back; the position changes in moveBar alone.
    speedbar::State bar{a, speed};
    speedbar::applySpeed(bar);
    speed = bar.speed;
}

void ControllerPirateBoat::onPress() {
    const std::string& role = object().name();
    if (role == "right") moveBar(&speedbar::right);
    if (role == "left") moveBar(&speedbar::left);
    if (role == "Start") startRide();
    if (role == "Stop") stopRide();
}

// Takes the step to the right or left as a function. The position is stored and the knob slid only
// if the step reports a move, while the click sounds either way. The speed follows in onUpdate.
void ControllerPirateBoat::moveBar(bool (*move)(speedbar::State&)) {
    speedbar::State bar{a, speed};
    if (move(bar)) {
        a = bar.a;
        if (engine::Transform* knob = speedBar.get()) engine::tween::localMoveX(*knob, a, 0.2f);
    }
    navigation::playClick();
}

void ControllerPirateBoat::startRide() {
    // Off for the whole passage to the ride view; next1 turns it on again at the end of the chain.
    pirateboat::setBackButton(world(), false);
    if (DoorScripts* gate = door.get()) gate->lockTheDoor();
    navigation::playClick();
    pirateboat::setRidersTouchable(world(), false);
    if (engine::SceneObject* canvas = world().find("Canvas");
        canvas && canvas->transform().childCount() > 0)
        canvas->transform().child(0)->object().setActive(false);
    if (CharacterBarController* panel = CharacterBarController::instance.get()) panel->ClosePanel();
    ridebuttons::show(back, false);
    ridebuttons::show(miniGameBtn, false);
    startRoutine(toRideView());
}

engine::Routine ControllerPirateBoat::toRideView() {
    ridebuttons::show(PS, true);
    ridebuttons::fade(1);
    co_await engine::waitRealtime(ridebuttons::fadeSeconds());
    // The panel closed at the press slides the camera home for 0.8 s of game time; moved
    // before that ends, the camera would be taken back to the boarding view.
    if (ridebuttons::cameraSliding(world()))
        co_await engine::waitUntil([this] { return !ridebuttons::cameraSliding(world()); });
    ridebuttons::moveCamera(world(), pirateboat::kRideView);
    // From here next runs after one second and next1 one second later, so the swing starts at 1 s
    // and the music at 2 s after the camera move.
    callLater(&ControllerPirateBoat::next, 1.0f);
}

void ControllerPirateBoat::next() {
    callLater(&ControllerPirateBoat::next1, 1.0f);
    // Both parts get the same place and scale so that they stay together, and are placed before
    // the fade is reversed.
    pirateboat::placeBoat(pirateBoat, pirateboat::kRidePlace, pirateboat::kRideScale);
    pirateboat::placeBoat(front, pirateboat::kRidePlace, pirateboat::kRideScale);
    ridebuttons::fade(-1);
    // The speed is read now, not at the press, so bar moves made during the passage still count.
    // Both parts must get the same value to swing in step.
    setSwing(pirateBoat, speed, true);
    setSwing(front, speed, true);
}

void ControllerPirateBoat::next1() {
    ridebuttons::startMusic();
    pirateboat::setBackButton(world(), true);
}

// The ride view, the held riders and the locked gate stay as startRide left them.
void ControllerPirateBoat::stopRide() {
    navigation::playClick();
    ridebuttons::stopMusic();
    setSwing(pirateBoat, speed, false);
    setSwing(front, speed, false);
}

void ControllerPirateBoat::contract(const ControllerPirateBoat& self, engine::SceneContract& need) {
    need.component<engine::Collider>("a collider to be pressed on");
    need.single<SoundManager>();
    need.single<Soundsss>();
    const std::string& role = self.object().name();
    if (role == "right" || role == "left") {
        need.set(self.speedBar, "speedBar");
        return;
    }
    if (role == "Stop") {
        need.set(self.pirateBoat, "pirateBoat");
        need.set(self.front, "front");
        return;
    }
    // Any name other than the four roles fails the contract, since onPress would only ignore the
    // press.
    if (role != "Start") {
        need.require(false, "its object named \"right\", \"left\", \"Start\" or \"Stop\"");
        return;
    }
    need.set(self.pirateBoat, "pirateBoat");
    need.set(self.front, "front");
    need.set(self.back, "back");
    need.set(self.miniGameBtn, "miniGameBtn");
    need.set(self.door, "door");
    need.set(self.PS, "PS");
    if (engine::SceneObject* canvas = need.object("Canvas"))
        need.children(*canvas, 1, "the boarding view's panel hidden at Start");
    need.single<CharacterBarController>();
    pirateboat::contract(need);
}

} // namespace park
