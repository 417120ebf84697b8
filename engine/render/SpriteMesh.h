#pragma once

#include "engine/render/SpriteDrawer.h"

namespace engine {

// A skinned picture, drawn rigidly: its sprite at its own size around the pivot, moved by its
// object only (bones do not bend it). A type of its own so that scenes, animation tracks and
// draw-order rules can tell it from a plain sprite.
class SpriteMesh : public SpriteDrawer {
    ENGINE_COMPONENT(SpriteMesh, Renderer)

    Bounds bounds() const override;
    bool fillDrawItem(DrawItem& item) const override;

    template <class V>
    static void describe(V& v) {
        describeSprite(v);
    }
};

} // namespace engine
