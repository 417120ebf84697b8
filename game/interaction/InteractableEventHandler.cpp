/*
 * Turns the pick-up and release of an Interactable on the same object into effects. Enabling looks
 * the item up and registers for its two touch events; disabling unregisters and forgets it.
 * StartEffect and EndEffect run as those events fire, and held_ remembers which came last, so that
 * a disable in mid-hold can still end the particles and the loop.
 */
#include "game/interaction/InteractableEventHandler.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneContract.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/interaction/Interactable.h"

namespace park {

namespace {

constexpr float kTiltIn = 0.5f;
constexpr float kTiltBack = 0.2f;

} // namespace

// The angle is read once, and each release turns back to it. Both tilts are targets, not offsets:
// with a start angle of 10 and a rotationAngle of 25, a pick-up turns to 25, not 35, and the
// release returns to 10.
void InteractableEventHandler::onStart() {
    initialAngle = transform().eulerAngles().z;
}

void InteractableEventHandler::onEnable() {
    item_ = getComponent<Interactable>();
    // Without an item nothing is registered and item_ stays empty, which lets onDisable skip the
    // removal.
    if (!item_) {
        engine::log::error("InteractableEventHandler on \"{}\": no Interactable to follow",
                           object().path());
        return;
    }
    item_->OnTouchDown.add(this, &InteractableEventHandler::StartEffect);
    item_->OnTouchEnded.add(this, &InteractableEventHandler::EndEffect);
}

void InteractableEventHandler::onDisable() {
    if (Interactable* it = item_.get()) {
        it->OnTouchDown.remove(this, &InteractableEventHandler::StartEffect);
        it->OnTouchEnded.remove(this, &InteractableEventHandler::EndEffect);
    }
    item_.reset();
    // No release will come to end what the pick-up started.
    if (held_) silence();
    held_ = false;
}

void InteractableEventHandler::StartEffect() {
    held_ = true;
    if (isRotationOn)
        engine::tween::rotate(transform(), engine::vec3(0.0f, 0.0f, rotationAngle), kTiltIn);
    if (isSpriteChangeOn)
        if (auto* sprite = getComponent<engine::SpriteRenderer>())
            sprite->setSpriteByName(mySprite);
    if (engine::ParticleSystem* ps = grainPS.get()) ps->play();
    if (!soundToPlay.empty())
        if (SoundManager* sm = SoundManager::instance.get()) sm->PlayLoop(soundToPlay);
}

void InteractableEventHandler::EndEffect() {
    held_ = false;
    if (isRotationOn)
        engine::tween::rotate(transform(), engine::vec3(0.0f, 0.0f, initialAngle), kTiltBack);
    if (engine::ParticleSystem* ps = grainPS.get()) ps->stop();
    if (!soundToPlay.empty())
        if (SoundManager* sm = SoundManager::instance.get()) sm->StopLoop();
}

void InteractableEventHandler::silence() {
    if (engine::ParticleSystem* ps = grainPS.get()) ps->stop();
    if (soundToPlay.empty()) return;
    SoundManager* sm = SoundManager::instance.get();
    // A loop someone else started since is theirs to stop.
    if (sm && sm->loopSource && sm->loopSource->clip == soundToPlay) sm->StopLoop();
}

// StartEffect passes over a missing sprite renderer or sound manager without a word, so those
// needs are declared here, each only when its setting is in use.
void InteractableEventHandler::contract(const InteractableEventHandler& self,
                                        engine::SceneContract& need) {
    need.component<Interactable>("whose pick-up and release it follows");
    if (self.isSpriteChangeOn) need.component<engine::SpriteRenderer>("the sprite it changes");
    if (!self.soundToPlay.empty()) need.single<SoundManager>();
}

} // namespace park
