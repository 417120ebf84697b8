#pragma once

#include <string>
#include <string_view>

#include "engine/core/Colored.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLookup.h"

namespace engine {

struct Sprite;

// What a renderer of one sprite of the manifest holds: the sprite's name, looked up through a
// cache that reports a missing name once, and a tint. Not a component type of its own: scenes
// and lookups see the renderers built on it.
class SpriteDrawer : public Renderer, public Colored {
public:
    const std::string& spriteName() const { return spriteName_; }
    void setSpriteByName(std::string_view name) override;
    bool hasSprite() const override { return true; }
    // The manifest's entry; none when the name is empty or missing.
    const Sprite* sprite() const;

    vec4 color() const override { return color_; }
    void setColor(vec4 color) override { color_ = color; }

    void onEnable() override;

protected:
    // The settings every sprite renderer has, first among its own.
    template <class V>
    static void describeSprite(V& v) {
        v("sprite", &SpriteDrawer::spriteName_, AssetKind::Sprite);
        v("color", &SpriteDrawer::color_);
    }

    std::string spriteName_;
    vec4 color_{1.0f};

private:
    SpriteLookup lookup_;
};

} // namespace engine
