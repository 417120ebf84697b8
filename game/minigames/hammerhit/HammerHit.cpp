/*
 * A looping routine drives the stall: each pass picks a hole and one of the two targets, shows
 * that target there, hides the other and waits. The static `i`, set to 1 by Trigger::hitBomb, ends
 * the loop, and each pass clears Trigger::i so that a newly shown face can score again.
 */
#include "game/minigames/hammerhit/HammerHit.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneContract.h"
#include "game/minigames/hammerhit/Trigger.h"

namespace park {

void HammerHit::onStart() {
    // Cleared before the routine starts: left at 1, it would let the loop show one target and then
    // stop.
    i = 0;
    startRoutine(appear());
}

engine::Routine HammerHit::appear() {
    do {
        ShowTarget();
        co_await engine::wait(kCycleSeconds);
    } while (i == 0);
}

void HammerHit::ShowTarget() {
    Trigger::i = 0;
    // The upper bound is exclusive, so this gives 1 to 8 and the draw below gives 1 or 2.
    randomNumber = engine::Random::range(1, kHoles + 1);
    randomNumberForbombOrFace = engine::Random::range(1, 3);
    engine::Transform& self = transform();
    if (self.childCount() < 2) return;
    const int shown = randomNumberForbombOrFace - 1;
    const auto& places = shown == 0 ? kFirstPlaces : kSecondPlaces;
    engine::Transform& target = *self.child(shown);
    // Holes count from 1, the arrays from 0: a draw of hole 3 and kind 2 puts child 1 at
    // kSecondPlaces[2], (-0.59, -0.2).
    target.setLocalPosition(engine::vec3(places[static_cast<std::size_t>(randomNumber - 1)], 0.0f));
    target.object().setActive(true);
    self.child(1 - shown)->object().setActive(false);
    // Which target pops up where, for traces and replays that bonk it.
    engine::log::info("hammer hit: \"{}\" at hole {}", target.object().name(), randomNumber);
}

void HammerHit::contract(const HammerHit& self, engine::SceneContract& need) {
    if (!need.children(self.object(), 2, "its two targets (the face and the bomb)")) return;
    for (int k = 0; k < 2; ++k) {
        const engine::SceneObject& target = self.transform().child(k)->object();
        need.component<Trigger>(target, "a target's tap handler");
        need.component<engine::Collider>(target, "a target's collider");
        need.component<engine::SpriteRenderer>(target, "a target's picture");
    }
}

} // namespace park
