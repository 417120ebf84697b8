/*
 * Flips a switch on each press, driving either a set of objects or particle effects with sound.
 * touchCount holds the state the next press applies: object mode passes it to setActive and
 * inverts it, while particle mode starts the effects on true and stops them on false. A play-once
 * start leaves it true and lets a timer routine end the sound.
 */
#include "game/interaction/SwitcherObject.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/SourceControl.h"
#include "game/input/TouchClaim.h"

namespace park {

namespace {
constexpr float kAddedSourceVolume = 0.3f;
} // namespace

void SwitcherObject::onStart() {
    takeSource();
}

void SwitcherObject::takeSource() {
    audioSourceObject = getComponent<engine::AudioSource>();
    if (auto* box = getComponent<engine::BoxCollider>()) box->setTrigger(true);
    // A source already on the object is used as it is; a looping one is added only when there is
    // none.
    if (!audioSourceObject) audioSourceObject = &addLoopingSource(object(), kAddedSourceVolume);
}

engine::AudioSource* SwitcherObject::source() {
    // A restored scene may replay a press before this object's first frame.
    if (!audioSourceObject) takeSource();
    return audioSourceObject.get();
}

void SwitcherObject::silence() {
    stopAndClear(source());
}

void SwitcherObject::onPress() {
    TouchClaim::claim();
    engine::AudioSource* s = source();

    if (!isParticleSystemBased) {
        if (s && !tappingSound.empty()) s->playOnce(tappingSound);
        for (const auto& target : arrayOfToTurnOn)
            if (target) target->setActive(touchCount);
        touchCount = !touchCount;
        return;
    }

    if (touchCount) {
        if (s && !tappingSound.empty()) {
            s->clip = tappingSound;
            s->play();
        }
        for (const auto& effect : arrayOfParticleSystems)
            if (effect) effect->play();
        if (isParticleLoopBased) {
            // Sends the next press to the stopping branch below, which sets it back to true.
            touchCount = false;
        } else {
            // A tap while the last one still sounds starts the sound over, so the earlier
            // timer must not cut the new one short.
            stopRoutine(turnOff_);
            // Only the first effect sets the time: if it lasts 2 seconds, the sound is silenced
            // after 2 even when another effect runs longer. An empty list or an unset first entry
            // gives a wait of 0.
            const auto& first = arrayOfParticleSystems.empty()
                                    ? engine::Ref<engine::ParticleSystem>()
                                    : arrayOfParticleSystems.front();
            turnOff_ = startRoutine(TurnOffSoundAfterTime(first ? first->duration : 0.0f));
        }
        return;
    }

    silence();
    for (const auto& effect : arrayOfParticleSystems)
        if (effect) effect->stop();
    touchCount = true;
}

engine::Routine SwitcherObject::TurnOffSoundAfterTime(float timer) {
    co_await engine::wait(timer);
    silence();
}

void SwitcherObject::onRelease() {
    TouchClaim::release();
}

void SwitcherObject::contract(const SwitcherObject& self, engine::SceneContract& need) {
    (void)self;
    need.component<engine::Collider>("to be pressed");
}

} // namespace park
