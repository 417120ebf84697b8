/*
 * Gives the rides their common button behaviour as free functions without state of their own. The
 * bar's position and speed belong to the caller; press and follow wrap them in a speedbar::State
 * for one call and copy the result back. Sounds and fader are reached through singletons, and a
 * missing singleton, object or component is passed over silently.
 */
#include "game/rides/RideButtons.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Soundsss.h"
#include "game/rides/SpeedBar.h"
#include "game/shell/Navigation.h"
#include "game/shell/ScreenFader.h"

namespace park::ridebuttons {

BarPress press(std::string_view button, float& a, float& speed, engine::Transform* knob) {
    const bool toRight = button == "right";
    if (!toRight && button != "left") return BarPress::none;
    speedbar::State bar{a, speed};
    const bool moved = toRight ? speedbar::right(bar) : speedbar::left(bar);
    a = bar.a;
    speed = bar.speed;
    // Returns before the kill below, so a press at the bar's end lets a slide already under way
    // finish.
    if (!moved) return BarPress::stayed;
    if (knob) {
        // A quick second press takes over from the first knob slide.
        engine::tween::kill(knob->object());
        // The bar's position is also the knob's local x. It already holds the final value while
        // the knob slides, so a quick second press steps from there and not from where the knob is
        // drawn. A null knob loses only this slide; the bar has moved all the same.
        engine::tween::localMoveX(*knob, a, 0.2f);
    }
    return BarPress::moved;
}

void follow(float& a, float& speed) {
    speedbar::State bar{a, speed};
    speedbar::applySpeed(bar);
    // Only the speed is copied back; the position stays as the caller had it.
    speed = bar.speed;
}

void click() {
    navigation::playClick();
}

void startMusic() {
    Soundsss* named = Soundsss::instance.get();
    SoundManager* sm = SoundManager::instance.get();
    if (named && sm) sm->PlayLoop(named->joy);
}

void stopMusic() {
    if (SoundManager* sm = SoundManager::instance.get()) sm->StopLoop();
}

void setCollider(engine::SceneObject* object, bool on) {
    if (!object) return;
    if (auto* c = object->getComponent<engine::Collider>()) c->setEnabled(on);
}

void setRiderColliders(const std::vector<engine::Ref<engine::Transform>>& seats, bool on) {
    for (const auto& seat : seats)
        if (engine::Transform* s = seat.get(); s && s->childCount() == 1)
            setCollider(&s->child(0)->object(), on);
}

bool isButton(std::string_view name) {
    return name == "right" || name == "left" || name == "Start" || name == "Stop";
}

void show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* object = o.get()) object->setActive(on);
}

void fade(int direction) {
    // Returns at once; a caller that wants the screen covered has to wait fadeSeconds() before
    // changing the view.
    if (ScreenFader* fader = ScreenFader::instance.get()) fader->FadingDirection = direction;
}

float fadeSeconds() {
    const ScreenFader* fader = ScreenFader::instance.get();
    // FadingSpeed is used as a length in seconds, not as a rate. Without a fader the wait is 0 and
    // the view changes uncovered.
    return fader ? fader->FadingSpeed : 0.0f;
}

void moveCamera(const engine::World& world, engine::vec3 to) {
    if (engine::SceneObject* camera = world.find("Main Camera"))
        camera->transform().setPosition(to);
}

bool cameraSliding(const engine::World& world) {
    const engine::SceneObject* camera = world.find("Main Camera");
    // Without a camera this is false, so a routine waiting for the slide to end does not hang.
    return camera && engine::tween::isTweening(*camera);
}

} // namespace park::ridebuttons
