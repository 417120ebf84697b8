#include "game/minigames/avoidbomb/BombTrigger.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/AudioSounds.h"
#include "game/audio/SoundManager.h"
#include "game/minigames/avoidbomb/BallJump.h"
#include "game/minigames/avoidbomb/Platforms.h"

namespace park {

namespace {

constexpr float kFailDelay = 1.0f;

// The ball, when the collider is its own or rides its body; none for anything else.
engine::SceneObject* ballOf(engine::Collider& other) {
    if (other.object().name() == "ball") return &other.object();
    if (engine::RigidBody* body = other.attachedBody(); body && body->object().name() == "ball")
        return &body->object();
    return nullptr;
}

} // namespace

void BombTrigger::onTriggerBegin(engine::Collider& other) {
    // Only the ball sets a bomb off.
    if (blown_) return;
    engine::SceneObject* hit = ballOf(other);
    if (!hit || Platforms::oneTime) return; // a won game is not lost
    blown_ = true;
    if (AudioSounds* clips = AudioSounds::instance.get()) playEffect(clips->blast);
    avoidbomb::hideJumpButtons(world().find("Canvas"));
    // At once, so that a second bomb touched in the same step finds no ball to blow up.
    world().destroyNow(hit);
    if (transform().childCount() > 0) transform().child(0)->object().setActive(true);
    if (auto* picture = getComponent<engine::SpriteRenderer>()) picture->setEnabled(false);
    callLater(&BombTrigger::fail, kFailDelay);
}

void BombTrigger::fail() {
    world().destroy(&object());
    if (BallJump* controller = BallJump::instance.get()) controller->failByBomb();
}

void BombTrigger::contract(const BombTrigger&, engine::SceneContract& need) {
    if (const auto* trigger = need.component<engine::Collider>("a trigger the ball enters"))
        need.require(trigger->isTrigger(), "its collider to be a trigger");
    need.component<engine::SpriteRenderer>("its picture, hidden when it blows up");
    need.children(need.subject()->object(), 1, "the explosion as child 0");
    need.single<BallJump>();
    need.object("Canvas");
}

} // namespace park
