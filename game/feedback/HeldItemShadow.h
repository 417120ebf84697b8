#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"

namespace park {

// A soft shadow under the item in the finger, so that a held item looks lifted off the scene.
// It follows the item mover's selected item, drawn in the drag layer just below the item's
// parts, and hides as soon as nothing is held. It only looks: it never touches the item.
class HeldItemShadow : public engine::Behaviour {
    ENGINE_COMPONENT(HeldItemShadow, engine::Behaviour)

    // The shadow's picture; the renderer on this object when none is set.
    engine::Ref<engine::SpriteRenderer> shadow;
    // From the bottom centre of the held item's picture, world units.
    engine::vec2 offset{0.0f, -0.15f};
    // The shadow's width as a share of the held item's width.
    float widthShare = 0.9f;

    void onStart() override;
    void onAfterUpdate() override;

    // What it needs of its scene, for validate.
    static void contract(const HeldItemShadow& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("shadow", &HeldItemShadow::shadow);
        v("offset", &HeldItemShadow::offset, engine::ranges::position);
        v("widthShare", &HeldItemShadow::widthShare, engine::ranges::scale);
    }

private:
    engine::SpriteRenderer* renderer();
};

} // namespace park
