/*
 * Runs the merry-go-round from its four buttons, which share one bar position and speed through
 * statics. A press goes to the bar first and then to the ride roles, and Start passes the stored
 * speed to the animator. Both startRide and stopRide go through setTouchable, which holds or frees
 * the riders and the horse figures together. No gate is involved in this ride.
 */
#include "game/rides/ControllerMerrygoRound.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Soundsss.h"
#include "game/rides/RideButtons.h"

namespace park {

namespace {

constexpr int kHorseFigures = 3;

} // namespace

void ControllerMerrygoRound::onCreate() {
    // The statics are shared by the buttons and outlive the scene, so creation returns them to x 0
    // and speed 1.
    resetStatics();
}

void ControllerMerrygoRound::onUpdate() {
    ridebuttons::follow(a, speed);
}

void ControllerMerrygoRound::onPress() {
    const std::string& role = object().name();
    // Any answer but none clicks, so a bar press that leaves the knob where it is still sounds.
    // Start and Stop click in their own methods.
    if (ridebuttons::press(role, a, speed, speedBar.get()) != ridebuttons::BarPress::none)
        ridebuttons::click();
    if (role == "Start") startRide();
    if (role == "Stop") stopRide();
}

void ControllerMerrygoRound::startRide() {
    ridebuttons::click();
    if (engine::Animator* ride = chairSwing.get()) {
        // Set before the animator is enabled, so the ride turns at the chosen speed from its first
        // moment; later bar moves wait for the next Start.
        ride->speed = speed;
        ride->setEnabled(true);
    }
    setTouchable(false);
    ridebuttons::startMusic();
}

void ControllerMerrygoRound::stopRide() {
    ridebuttons::click();
    if (engine::Animator* ride = chairSwing.get()) ride->setEnabled(false);
    setTouchable(true);
    ridebuttons::stopMusic();
}

void ControllerMerrygoRound::setTouchable(bool on) {
    // Riders are switched before the horses are looked up, so they are still handled when the
    // horses' object is absent.
    ridebuttons::setRiderColliders({horse1, horse2, horse3}, on);
    engine::SceneObject* horses = world().find("MerrygoRoundHorses");
    if (!horses) return;
    engine::Transform& t = horses->transform();
    // Bounded by both the expected count and the real one: with two figures the loop ends after n
    // = 1. A figure's touchable part is its first child, and a figure without children is passed
    // over.
    for (int n = 0; n < kHorseFigures && n < t.childCount(); ++n)
        if (t.child(n)->childCount() > 0)
            ridebuttons::setCollider(&t.child(n)->child(0)->object(), on);
}

void ControllerMerrygoRound::contract(const ControllerMerrygoRound& self,
                                      engine::SceneContract& need) {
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
    need.set(self.horse1, "horse1");
    need.set(self.horse2, "horse2");
    need.set(self.horse3, "horse3");
    engine::SceneObject* horses = need.object("MerrygoRoundHorses");
    // The figures are indexed below without a further check, so a missing parent or too few
    // children ends the contract here.
    if (!horses || !need.children(*horses, kHorseFigures, "the three horse figures")) return;
    for (int n = 0; n < kHorseFigures; ++n) {
        engine::SceneObject& figure = horses->transform().child(n)->object();
        if (need.children(figure, 1, "the horse figure's touchable part"))
            need.component<engine::Collider>(figure.transform().child(0)->object(),
                                             "a collider held while the ride turns");
    }
}

} // namespace park
