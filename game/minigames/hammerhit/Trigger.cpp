/*
 * A tap branches on the object's name into a face path or a bomb path, each chained through a
 * hammer tween and delayed calls. The face path sets the shared `i`, adds to BarCheck::width and
 * swaps the picture to `sad` and back. The bomb path sets its own `j` and HammerHit::i, which ends
 * the spawner's loop, then shows the blast and the end buttons.
 */
#include "game/minigames/hammerhit/Trigger.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneContract.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Soundsss.h"
#include "game/minigames/hammerhit/BarCheck.h"
#include "game/minigames/hammerhit/HammerHit.h"

namespace park {

namespace {
constexpr int kHammer = 0;
constexpr int kHitEffect = 1;
constexpr int kExplosion = 2;

void setActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* target = o.get()) target->setActive(on);
}
} // namespace

// Null when there is no such child; callers test for it and skip that part.
engine::SceneObject* Trigger::childObject(int index) const {
    engine::Transform* c = transform().child(index);
    return c ? &c->object() : nullptr;
}

void Trigger::onStart() {
    i = 0;
    // Kept so that faceLanded can put the picture back after `sad`.
    if (auto* picture = getComponent<engine::SpriteRenderer>()) happy = picture->spriteName();
}

void Trigger::onPress() {
    if (object().name() == kFace)
        hitFace();
    else if (object().name() == kBomb)
        hitBomb();
}

void Trigger::hitFace() {
    // HammerHit::ShowTarget clears this at the next appearance, so one appearance scores at most
    // once however often it is tapped.
    if (i != 0) return;
    i = 1;
    // Scored at the tap, before the hammer is looked up, so the points do not depend on the swing
    // finishing.
    BarCheck::width += kScorePerHit;
    engine::SceneObject* hammer = childObject(kHammer);
    if (!hammer) return;
    hammer->setActive(true);
    if (Soundsss* named = Soundsss::instance.get()) playEffect(named->sound2);
    swing(*hammer, &Trigger::faceLanded);
}

void Trigger::hitBomb() {
    // Unlike `i`, this belongs to the one object and is not cleared by a new appearance.
    if (j != 0) return;
    j = 1;
    // The spawner reads this after its current wait, so no further target pops up.
    HammerHit::i = 1;
    engine::SceneObject* hammer = childObject(kHammer);
    if (!hammer) return;
    hammer->setActive(true);
    swing(*hammer, &Trigger::bombLanded);
}

void Trigger::swing(engine::SceneObject& hammer, void (Trigger::*landed)()) {
    // A new swing takes over from one still on its way, so the hammer is never hidden
    // under the second bonk by the first one's landing.
    engine::tween::kill(hammer);
    // The tween can outlast this component, so the callback holds a Ref and does nothing once it
    // is gone.
    engine::Ref<Trigger> self = this;
    engine::tween::localRotate(hammer.transform(), {0.0f, 0.0f, kSwingDegrees}, kSwingSeconds)
        .onComplete([self, landed] {
            if (Trigger* t = self.get()) (t->*landed)();
        });
}

void Trigger::faceLanded() {
    auto* picture = getComponent<engine::SpriteRenderer>();
    if (picture) picture->setSpriteByName(sad);
    if (engine::SceneObject* effect = childObject(kHitEffect)) {
        effect->setActive(true);
        // A hide still pending from an earlier hit would cut this flash short.
        cancelCall(&Trigger::hideEffect);
        callLater(&Trigger::hideEffect, kFlashSeconds);
    }
    engine::SceneObject* hammer = childObject(kHammer);
    if (!hammer) return;
    engine::Ref<Trigger> self = this;
    // The end of this turn back to 0 degrees restores the picture, so the sad look lasts as long
    // as the tween, 0.15 s.
    engine::tween::localRotate(hammer->transform(), {0.0f, 0.0f, 0.0f}, kSwingSeconds)
        .onComplete([self] {
            Trigger* t = self.get();
            if (!t) return;
            if (auto* p = t->getComponent<engine::SpriteRenderer>()) p->setSpriteByName(t->happy);
        });
    hammer->setActive(false);
}

void Trigger::hideEffect() {
    if (engine::SceneObject* effect = childObject(kHitEffect)) effect->setActive(false);
}

void Trigger::bombLanded() {
    if (engine::SceneObject* blast = childObject(kExplosion)) blast->setActive(true);
    callLater(&Trigger::afterBlast, kFlashSeconds);
}

// Only the bomb's picture is switched off, not its object; the restart and forward buttons then
// take the place of the back button.
void Trigger::afterBlast() {
    if (auto* picture = getComponent<engine::SpriteRenderer>()) picture->setEnabled(false);
    if (engine::SceneObject* hammer = childObject(kHammer)) hammer->setActive(false);
    setActive(restart, true);
    setActive(forward, true);
    setActive(backBtn, false);
}

void Trigger::contract(const Trigger& self, engine::SceneContract& need) {
    need.component<engine::Collider>("a collider to be tapped on");
    need.component<engine::SpriteRenderer>("its picture");
    const std::string& name = self.object().name();
    if (name == kFace) {
        // An index plus one is the count needed: the face uses children 0 and 1, so two; the bomb
        // reaches child 2, so three.
        need.children(self.object(), kHitEffect + 1, "its hammer and its hit effect");
        need.require(!self.sad.empty(), "its setting \"sad\" set");
        need.single<Soundsss>();
    } else if (name == kBomb) {
        need.children(self.object(), kExplosion + 1, "its hammer and, as child 2, its explosion");
        need.set(self.restart, "restart");
        need.set(self.forward, "forward");
        need.set(self.backBtn, "backBtn");
    } else {
        need.require(false, "to sit on an object named \"happy\" or \"Bomb\"");
    }
}

} // namespace park
