#pragma once

#include <string>
#include <string_view>

#include "engine/core/Colored.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLookup.h"

namespace engine {

struct Sprite;

// A skinned picture, drawn rigidly: its sprite at its own size around the pivot, moved by its
// object only (bones do not bend it). A type of its own so that scenes, animation tracks and
// draw-order rules can tell it from a plain sprite.
class SpriteMesh : public Renderer, public Colored {
    ENGINE_COMPONENT(SpriteMesh, Renderer)

    const std::string& spriteName() const { return spriteName_; }
    void setSpriteByName(std::string_view name) override;
    bool hasSprite() const override { return true; }
    const Sprite* sprite() const;

    vec4 color() const override { return color_; }
    void setColor(vec4 color) override { color_ = color; }

    Bounds bounds() const override;
    bool fillDrawItem(DrawItem& item) const override;

    void onEnable() override;

    template <class V>
    static void describe(V& v) {
        v("sprite", &SpriteMesh::spriteName_, AssetKind::Sprite);
        v("color", &SpriteMesh::color_);
    }

private:
    std::string spriteName_;
    vec4 color_{1.0f};
    SpriteLookup lookup_;
};

} // namespace engine
