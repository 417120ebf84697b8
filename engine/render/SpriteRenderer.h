#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Colored.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLookup.h"

namespace engine {

struct LocalQuad;
struct Sprite;

// Draws a sprite of the manifest at its object: its own size (pixels / pixelsPerUnit) around
// its pivot, or, sliced or tiled, over `size`. A sprite name missing from the manifest is
// reported once and draws nothing; the renderer goes on working.
class SpriteRenderer : public Renderer, public Colored {
    ENGINE_COMPONENT(SpriteRenderer, Renderer)

    enum class DrawMode { Simple, Sliced, Tiled };

    // Mirror the picture about the pivot.
    bool flipX = false;
    bool flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    // The rectangle covered when sliced or tiled, in local units (world units at scale 1); an
    // axis at 0 or less takes the sprite's own size.
    vec2 size{0.0f};

    const std::string& spriteName() const { return spriteName_; }
    void setSpriteByName(std::string_view name) override;
    bool hasSprite() const override { return true; }
    // The manifest's entry; none when the name is empty or missing.
    const Sprite* sprite() const;

    vec4 color() const override { return color_; }
    void setColor(vec4 color) override { color_ = color; }

    // The rectangle drawn, in local units around the object's origin (before flips).
    vec2 drawnSize() const;
    Bounds bounds() const override;
    bool fillDrawItem(DrawItem& item) const override;

    void onEnable() override;

    template <class V>
    static void describe(V& v) {
        v("sprite", &SpriteRenderer::spriteName_, AssetKind::Sprite);
        v("color", &SpriteRenderer::color_);
        v("flipX", &SpriteRenderer::flipX);
        v("flipY", &SpriteRenderer::flipY);
        v("drawMode", &SpriteRenderer::drawMode);
        v("size", &SpriteRenderer::size, ranges::extent);
    }

private:
    void rect(const Sprite& s, vec2& min, vec2& max) const;
    void tiledQuads(const Sprite& s, vec2 min, vec2 max, vec2 flip,
                    std::vector<LocalQuad>& quads) const;

    std::string spriteName_;
    vec4 color_{1.0f};
    SpriteLookup lookup_;
    mutable bool reportedTiles_ = false;
};

} // namespace engine

ENGINE_ENUM_NAMES(engine::SpriteRenderer::DrawMode, "Simple", "Sliced", "Tiled")
