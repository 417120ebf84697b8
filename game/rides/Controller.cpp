/*
 * Turns presses on the chair swing's buttons into bar moves, a running or frozen animator, and the
 * locks around the ride. onPress offers the press to the bar first, then checks the two ride
 * roles. The bar only stores a speed in the shared static; Start hands it to the animator.
 * startRide and stopRide mirror each other through setTouchable and the gate's tap area, except
 * that stopRide leaves the door locked.
 */
#include "game/rides/Controller.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Soundsss.h"
#include "game/rides/RideButtons.h"

namespace park {

namespace {

// The gate's tap area that stays off while the swing turns.
engine::SceneObject* gateArea(const engine::World& world) {
    engine::SceneObject* gate = world.find("Door");
    // Child 1 is the tap area, so the gate needs at least two children; with fewer, or no gate,
    // the result is null.
    if (!gate || gate->transform().childCount() < 2) return nullptr;
    return &gate->transform().child(1)->object();
}

} // namespace

void Controller::onCreate() {
    // Statics outlive a scene, so each button puts the bar back to x 0 and speed 1 as it is
    // created.
    resetStatics();
}

void Controller::onUpdate() {
    ridebuttons::follow(a, speed);
}

void Controller::onPress() {
    const std::string& role = object().name();
    // The swing clicks only when the bar actually moves.
    if (ridebuttons::press(role, a, speed, speedBar.get()) == ridebuttons::BarPress::moved)
        ridebuttons::click();
    if (role == "Start") startRide();
    if (role == "Stop") stopRide();
}

void Controller::startRide() {
    ridebuttons::click();
    ridebuttons::startMusic();
    if (DoorScripts* gate = door.get()) gate->lockTheDoor();
    ridebuttons::setCollider(gateArea(world()), false);
    if (engine::Animator* ride = chairSwing.get()) {
        // The speed is copied once, here: moving the bar during a ride changes the animator only
        // at the next Start.
        ride->speed = speed;
        ride->setEnabled(true);
    }
    setTouchable(false);
}

void Controller::stopRide() {
    ridebuttons::click();
    ridebuttons::stopMusic();
    ridebuttons::setCollider(gateArea(world()), true);
    // Frozen where it is; the gate stays shut.
    if (engine::Animator* ride = chairSwing.get()) ride->setEnabled(false);
    setTouchable(true);
}

void Controller::setTouchable(bool on) {
    // Chairs are listed by their colliders, riders by their seats' transforms, so the two groups
    // are switched in different ways. Unset chairs are skipped.
    for (const auto* chair : {&chair1, &chair2, &chair3, &chair4, &chair5})
        if (engine::Collider* c = chair->get()) c->setEnabled(on);
    ridebuttons::setRiderColliders({seat1, seat2, seat3, seat4, seat5}, on);
}

void Controller::contract(const Controller& self, engine::SceneContract& need) {
    const std::string& role = self.object().name();
    need.require(ridebuttons::isButton(role),
                 "its object named \"right\", \"left\", \"Start\" or \"Stop\"");
    need.component<engine::Collider>("a collider to be pressed on");
    need.single<SoundManager>();
    need.single<Soundsss>();
    if (role == "right" || role == "left") {
        need.set(self.speedBar, "speedBar");
        return;
    }
    need.set(self.chairSwing, "chairSwing");
    need.set(self.door, "door");
    const char* seats[] = {"seat1", "seat2", "seat3", "seat4", "seat5"};
    // The name and reference arrays are read with the same index, so their order must match for a
    // missing field to be reported under its own name.
    const char* chairs[] = {"chair1", "chair2", "chair3", "chair4", "chair5"};
    const engine::Ref<engine::Transform>* seatRefs[] = {&self.seat1, &self.seat2, &self.seat3,
                                                        &self.seat4, &self.seat5};
    const engine::Ref<engine::Collider>* chairRefs[] = {&self.chair1, &self.chair2, &self.chair3,
                                                        &self.chair4, &self.chair5};
    for (int n = 0; n < 5; ++n) {
        need.set(*seatRefs[n], seats[n]);
        need.set(*chairRefs[n], chairs[n]);
    }
    if (engine::SceneObject* gate = need.object("Door");
        gate && need.children(*gate, 2, "the gate's tap area at child 1"))
        need.component<engine::Collider>(gate->transform().child(1)->object(),
                                         "the gate's tap area");
}

} // namespace park
