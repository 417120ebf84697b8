/*
 * Takes plates and glasses that enter the trigger, flies them to a fixed point, shrinks them and
 * destroys them, 0.5 + 1.0 = 1.5 s after they entered. The list swallowing_ holds those on their
 * way, so that touching the trigger twice does not start a second flight. Entries whose object is
 * gone are cleared out when the next plate or glass arrives.
 */
#include "game/interaction/DustbinTrigger.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneContract.h"
#include "engine/tween/Tween.h"
#include "game/input/ItemMover.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/TriggerArea.h"

namespace park {

namespace {

const engine::vec3 kMouth{2.821f, -0.285f, 0.0f};
constexpr float kFly = 0.5f;
constexpr float kShrink = 1.0f;

} // namespace

void DustbinTrigger::onTriggerBegin(engine::Collider& other) {
    engine::SceneObject& o = other.object();
    if (!trigger::isPlateOrGlass(o)) return;
    std::erase_if(swallowing_, [](const auto& r) { return !r; });
    // Touching the trigger again on its way in starts nothing new.
    if (std::find(swallowing_.begin(), swallowing_.end(), &o) != swallowing_.end()) return;
    swallow(o);
}

void DustbinTrigger::swallow(engine::SceneObject& o) {
    swallowing_.emplace_back(&o);
    if (auto* item = o.getComponent<Interactable>()) {
        // Out of the finger, so that the mover neither drags nor drops what is gone.
        if (ItemMover::selectedItem.get() == &o) {
            // The mover's release routine will find no item to drop, but it still frees the camera
            // and the next pick, so neither is done here.
            ItemMover::selectedItem.reset();
            item->EndAction();
        }
        // Has to come before the flight starts, since it kills the tweens on the item and would
        // end the flight too.
        item->stopLanding();
        item->isAllowToDrag = false;
    }
    // The callbacks hold a handle rather than the reference, because the item may be destroyed
    // while it flies or shrinks.
    engine::Ref<engine::SceneObject> target = &o;
    engine::tween::move(o.transform(), kMouth, kFly).onComplete([target] {
        if (!target) return;
        engine::tween::scale(target->transform(), engine::vec3(0.0f), kShrink).onComplete([target] {
            if (target) engine::World::current().destroy(target.get());
        });
    });
}

void DustbinTrigger::contract(const DustbinTrigger&, engine::SceneContract& need) {
    if (auto* c = need.component<engine::Collider>("the trigger that takes plates and glasses"))
        need.require(c->isTrigger(), "its collider to be a trigger");
    trigger::needStillBody(need);
}

} // namespace park
