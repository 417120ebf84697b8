#pragma once

#include "engine/render/SpriteDrawer.h"

namespace engine {

struct Sprite;

// Draws a sprite of the manifest at its object: its own size (pixels / pixelsPerUnit) around
// its pivot, or, sliced or tiled, over `size`. A sprite name missing from the manifest is
// reported once and draws nothing; the renderer goes on working.
class SpriteRenderer : public SpriteDrawer {
    ENGINE_COMPONENT(SpriteRenderer, Renderer)

    enum class DrawMode { Simple, Sliced, Tiled };

    // Mirror the picture about the pivot.
    bool flipX = false;
    bool flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    // The rectangle covered when sliced or tiled, in local units (world units at scale 1); an
    // axis at 0 or less takes the sprite's own size.
    vec2 size{0.0f};

    // The rectangle drawn, in local units around the object's origin (before flips).
    vec2 drawnSize() const;
    Bounds bounds() const override;
    bool fillDrawItem(DrawItem& item) const override;

    template <class V>
    static void describe(V& v) {
        describeSprite(v);
        v("flipX", &SpriteRenderer::flipX);
        v("flipY", &SpriteRenderer::flipY);
        v("drawMode", &SpriteRenderer::drawMode);
        v("size", &SpriteRenderer::size);
    }

private:
    void rect(const Sprite& s, vec2& min, vec2& max) const;

    mutable bool reportedTiles_ = false;
};

} // namespace engine

ENGINE_ENUM_NAMES(engine::SpriteRenderer::DrawMode, "Simple", "Sliced", "Tiled")
