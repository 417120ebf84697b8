/*
 * After each frame's updates, merges the bounds of the held item's parts into one box and fits the
 * shadow to it: at its bottom centre, scaled to its width, sorted one step below the item's lowest
 * part. When there is no held item, no Interactable on it or no parts, the renderer is switched
 * off instead.
 */
#include "game/feedback/HeldItemShadow.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneContract.h"
#include "game/input/ItemMover.h"
#include "game/interaction/Interactable.h"

namespace park {

namespace {

constexpr const char* kDragLayer = "Drag_Layer";

} // namespace

engine::SpriteRenderer* HeldItemShadow::renderer() {
    // The found renderer is kept in the field, so later frames skip the lookup.
    if (!shadow) shadow = getComponent<engine::SpriteRenderer>();
    return shadow.get();
}

void HeldItemShadow::onStart() {
    if (engine::SpriteRenderer* r = renderer()) r->setEnabled(ItemMover::selectedItem.get());
}

// After the updates, so that the mover has put the item where the finger is this frame.
void HeldItemShadow::onAfterUpdate() {
    engine::SpriteRenderer* r = renderer();
    if (!r) return;
    engine::SceneObject* held = ItemMover::selectedItem.get();
    auto* item = held ? held->getComponent<Interactable>() : nullptr;
    const auto parts = item ? item->parts(true) : std::vector<engine::Renderer*>{};
    if (parts.empty()) {
        r->setEnabled(false);
        return;
    }
    engine::Bounds box;
    for (const engine::Renderer* p : parts) {
        const engine::Bounds b = p->bounds();
        // An empty box has no real corners to add and would distort the union.
        if (b.empty()) continue;
        box.encapsulate(b.min);
        box.encapsulate(b.max);
    }

    engine::Transform& t = r->transform();
    const engine::vec3 bottom{box.center().x, box.min.y, 0.0f};
    t.setPosition(bottom + engine::vec3(offset, 0.0f));
    if (const engine::Sprite* s = r->sprite(); s && s->width > 0) {
        // With a share of 0.9, an item 2 units wide and a sprite 3 units wide, k is 0.9 * 2 / 3 =
        // 0.6. The width test above keeps a sprite without pixels from dividing by zero.
        const float k = widthShare * box.size().x / s->size().x;
        t.setLocalScale(engine::vec3(k, k, 1.0f));
    }
    r->setSortingLayer(kDragLayer);
    r->setSortingOrder(engine::addClamped(item->GetLowesetSortingOrder(), -1));
    r->setEnabled(true);
}

void HeldItemShadow::contract(const HeldItemShadow& self, engine::SceneContract& need) {
    if (!self.shadow) need.component<engine::SpriteRenderer>("the shadow's picture");
}

} // namespace park
