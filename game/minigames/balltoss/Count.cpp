/*
 * Judges the ball-toss stall by comparing can heights with two thresholds every frame. The cans
 * are found by name once at start and kept as references. Thrown balls raise the static
 * `throwBall` some time after release, and the update reads it to tell a win from a game that has
 * run out of throws. Both endings show the same buttons, but only a win plays the stars and gives
 * a prize.
 */
#include "game/minigames/balltoss/Count.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneContract.h"
#include "engine/tween/Tween.h"

namespace park {

bool Count::isCanName(std::string_view name) {
    return std::find(kCans.begin(), kCans.end(), name) != kCans.end();
}

void Count::onCreate() {
    // The count is static and would otherwise carry the last round's throws into this one.
    throwBall = 0;
}

void Count::onStart() {
    // A can that is not found leaves its slot empty, and an empty slot keeps `allDown` false for
    // the whole round.
    for (std::size_t k = 0; k < kCans.size(); ++k) {
        if (engine::SceneObject* can = world().find(kCans[k]))
            cans_[k] = &can->transform();
        else
            engine::log::error("Count: no can named \"{}\"; the stall cannot be won", kCans[k]);
    }
}

void Count::onUpdate() {
    // A can that is gone is neither down nor standing.
    bool allDown = true;
    // The two flags are not opposites. A can at -2.0 lies between the limits, so it blocks the win
    // without counting as standing, and the game waits for it to settle.
    bool anyStanding = false;
    for (const auto& can : cans_) {
        const engine::Transform* t = can.get();
        const float y = t ? t->position().y : kDownBelow;
        allDown = allDown && t && y < kDownBelow;
        anyStanding = anyStanding || (t && y >= kStandingFrom);
    }

    // A win stays possible after the fourth throw is counted, even with the buttons already
    // showing, if the last cans drop late. A fifth counted throw closes it.
    if (throwBall <= kThrows && allDown) {
        if (engine::ParticleSystem* stars = startsPS.get()) {
            stars->object().setActive(true);
            stars->play();
        }
        showButtons();
        // The win condition stays true on later frames, so `i` is what limits the prize to one.
        if (i == 0) {
            engine::log::info("done");
            i = 1;
            givePrize();
        }
    }
    if (throwBall == kThrows && anyStanding) showButtons();
}

void Count::showButtons() {
    if (engine::SceneObject* o = reload.get()) o->setActive(true);
    if (engine::SceneObject* o = next.get()) o->setActive(true);
    if (engine::SceneObject* o = backBtn.get()) o->setActive(false);
}

void Count::givePrize() {
    const int pick = engine::Random::range(0, kToys);
    engine::SceneObject* toys = world().find("Toys");
    engine::Transform* given = toys ? toys->transform().child(pick) : nullptr;
    // A failed pick is not tried again, since `i` was already set before this call.
    if (!given) {
        engine::log::error("Count: no prize toy {} under \"Toys\"", pick);
        return;
    }
    engine::Transform& toy = *given;
    engine::tween::localRotate(toy, {0.0f, 0.0f, 0.0f}, kPrizeSeconds);
    // The toy's own z scale stays, so that its matrix keeps an inverse.
    engine::tween::scale(toy, {1.5f, 1.5f, toy.localScale().z}, kPrizeSeconds);
}

void Count::contract(const Count& self, engine::SceneContract& need) {
    need.set(self.reload, "reload");
    need.set(self.next, "next");
    need.set(self.backBtn, "backBtn");
    need.set(self.startsPS, "startsPS");
    for (std::string_view name : kCans)
        if (engine::SceneObject* can = need.object(name)) {
            // Both parts are asked of every can, as one that cannot be hit or cannot fall would
            // make the win unreachable.
            need.component<engine::RigidBody>(*can, "a rigid body, to be knocked down");
            need.component<engine::Collider>(*can, "a collider, to be hit");
        }
    if (engine::SceneObject* toys = need.object("Toys"))
        need.children(*toys, kToys, "the prize toys, one of which is given");
}

} // namespace park
