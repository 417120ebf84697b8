/*
 * Links a drop area's placement event and its physics trigger to what happens to the item. While
 * enabled it listens to the PlacingObjectData on the same object, and a placement runs StartEffect
 * with the point that received the item. Trigger contacts take a separate path, which ends in the
 * item's own InteractedWith.
 */
#include "game/interaction/NetDrag.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneContract.h"
#include "game/input/ItemMover.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"
#include "game/interaction/TriggerArea.h"

namespace park {

void NetDrag::onEnable() {
    area_ = getComponent<PlacingObjectData>();
    if (!area_) {
        engine::log::error("NetDrag on \"{}\": no PlacingObjectData to follow", object().path());
        return;
    }
    area_->OnObjectPlaced.add(this, &NetDrag::StartEffect);
}

void NetDrag::onDisable() {
    // The reference is empty when onEnable found no area, so the handler is removed only while an
    // area is still there.
    if (PlacingObjectData* a = area_.get()) a->OnObjectPlaced.remove(this, &NetDrag::StartEffect);
    area_.reset();
}

void NetDrag::StartEffect(engine::Transform& parent1) {
    if (parent1.childCount() == 0) return;
    engine::Transform& placed = *parent1.child(0);
    if (auto* sprite = placed.object().getComponent<engine::SpriteRenderer>())
        sprite->setSortingLayer("Drag_Layer");
    // A local position of zero puts the item exactly on the point, dropping any offset it kept
    // when it was parented.
    placed.setLocalPosition(engine::vec3(0.0f));
}

void NetDrag::onTriggerBegin(engine::Collider& other) {
    engine::SceneObject& o = other.object();
    if (!trigger::isPlateOrGlass(o)) return;
    // One still in the finger settles when it is let go, by the mover.
    if (ItemMover::selectedItem.get() == &o) return;
    if (auto* item = o.getComponent<Interactable>()) item->InteractedWith();
}

void NetDrag::contract(const NetDrag&, engine::SceneContract& need) {
    need.component<PlacingObjectData>("whose placed items it answers");
    need.component<engine::Collider>("the trigger that plates and glasses touch");
    trigger::needStillBody(need);
}

} // namespace park
