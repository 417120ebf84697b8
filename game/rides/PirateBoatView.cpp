#include "game/rides/PirateBoatView.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Soundsss.h"
#include "game/shell/ScreenFader.h"

namespace park::pirateboat {

namespace {

void setCollider(engine::SceneObject& o, bool on) {
    if (auto* c = o.getComponent<engine::Collider>()) c->setEnabled(on);
}

} // namespace

void setBackButton(engine::World& world, bool on) {
    if (engine::SceneObject* button = world.find("BackButton (1)")) setCollider(*button, on);
}

void setRidersTouchable(engine::World& world, bool on) {
    engine::SceneObject* boat = world.find("Boat");
    if (!boat) return;
    const engine::Transform& holders = boat->transform();
    for (int i = 0; i < kSeatHolders && i < holders.childCount(); ++i) {
        const engine::Transform& holder = *holders.child(i);
        if (holder.childCount() == 0) continue;
        const engine::Transform& seat = *holder.child(0);
        // Two objects on a seat are no rider; an empty seat has none.
        if (seat.childCount() == 1) setCollider(seat.child(0)->object(), on);
    }
}

void placeBoat(const engine::Ref<engine::Animator>& part, engine::vec3 place, float scale) {
    engine::Animator* animator = part.get();
    if (!animator) return;
    animator->transform().setPosition(place);
    animator->transform().setLocalScale({scale, scale, 1.0f});
}

void moveCamera(engine::World& world, engine::vec3 place) {
    if (engine::SceneObject* camera = world.find("Main Camera"))
        camera->transform().setPosition(place);
}

bool cameraSliding(const engine::World& world) {
    const engine::SceneObject* camera = world.find("Main Camera");
    return camera && engine::tween::isTweening(*camera);
}

void show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* object = o.get()) object->setActive(on);
}

void fade(int direction) {
    if (ScreenFader* fader = ScreenFader::instance.get()) fader->FadingDirection = direction;
}

float fadeSeconds() {
    ScreenFader* fader = ScreenFader::instance.get();
    return fader ? fader->FadingSpeed : 0.0f;
}

void playMusic() {
    SoundManager* sounds = SoundManager::instance.get();
    Soundsss* named = Soundsss::instance.get();
    if (sounds && named) sounds->PlayLoop(named->joy);
}

void stopMusic() {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->StopLoop();
}

void contract(engine::SceneContract& need) {
    need.object<engine::Collider>("BackButton (1)");
    if (engine::SceneObject* boat = need.object("Boat"))
        if (need.children(*boat, kSeatHolders, "the boat's seat holders"))
            for (int i = 0; i < kSeatHolders; ++i)
                need.children(boat->transform().child(i)->object(), 1, "a seat");
    need.mainCamera();
    need.single<ScreenFader>();
    need.single<SoundManager>();
    need.single<Soundsss>();
}

} // namespace park::pirateboat
