/*
 * Draws one sprite over a rectangle placed around its pivot: whole, in nine parts or with a
 * repeating centre. rect() gives the unflipped rectangle that drawnSize(), bounds() and
 * fillDrawItem() share, so the three agree. Quads are built in that unflipped frame, and the flip
 * is applied only when they become world vertices.
 */
#include "engine/render/SpriteRenderer.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteGeometry.h"

namespace engine {

void SpriteRenderer::setSpriteByName(std::string_view name) {
    spriteName_ = std::string(name);
    sprite();
}

const Sprite* SpriteRenderer::sprite() const {
    return lookup_.resolve(spriteName_, *this);
}

void SpriteRenderer::onEnable() {
    Renderer::onEnable();
    sprite();
}

void SpriteRenderer::rect(const Sprite& s, vec2& min, vec2& max) const {
    if (drawMode == DrawMode::Simple) {
        min = s.localMin();
        max = s.localMax();
        return;
    }
    const vec2 own = s.size();
    // Each axis falls back on its own: size (6, 0) on a 2 by 1 sprite covers 6 by 1. With pivot
    // (0.5, 0) that runs from (-3, 0) to (3, 1).
    const vec2 covered{size.x > 0.0f ? size.x : own.x, size.y > 0.0f ? size.y : own.y};
    min = -s.pivot * covered;
    max = (vec2(1.0f) - s.pivot) * covered;
}

vec2 SpriteRenderer::drawnSize() const {
    const Sprite* s = sprite();
    if (!s) return vec2(0.0f);
    vec2 min, max;
    rect(*s, min, max);
    return max - min;
}

Bounds SpriteRenderer::bounds() const {
    const Sprite* s = sprite();
    if (!s) {
        Bounds b;
        b.encapsulate(transform().position());
        return b;
    }
    vec2 min, max;
    rect(*s, min, max);
    // A flip mirrors the rectangle about the pivot.
    const vec2 flip{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    // Mirroring swaps the ends: x from -1 to 3 becomes 1 to -3, so the corners are sorted again
    // below into -3 to 1.
    const vec2 a = min * flip, b = max * flip;
    return SpriteGeometry::bounds(glm::min(a, b), glm::max(a, b), transform().localToWorld());
}

void SpriteRenderer::tiledQuads(const Sprite& s, vec2 min, vec2 max, vec2 flip,
                                std::vector<LocalQuad>& quads) const {
    // Only the tiles the main camera sees: a huge floor costs what the screen shows.
    std::optional<LocalRect> visible;
    // With no main camera, or a frame that is flat in its view, `visible` stays empty and the
    // tiles of the whole area count towards the limit.
    if (const Camera* cam = Camera::main()) {
        const Camera::ViewRect view = cam->viewRect();
        visible = SpriteGeometry::visibleRect(transform().localToWorld(), flip, view.min, view.max);
    }
    // tiled() must stay first in the condition: it fills `quads` on every draw, while the flag
    // only silences repeated logging.
    if (!SpriteGeometry::tiled(s, min, max, 1.0f / s.pixelsPerUnit, quads,
                               visible ? &*visible : nullptr) &&
        !reportedTiles_) {
        reportedTiles_ = true;
        log::error("SpriteRenderer on \"{}\": more than {} tiles of \"{}\"; the centre is "
                   "stretched instead",
                   object().path(), SpriteGeometry::kMaxTiles, s.name);
    }
}

bool SpriteRenderer::fillDrawItem(DrawItem& item) const {
    const Sprite* s = sprite();
    if (!s) return false;
    vec2 min, max;
    rect(*s, min, max);
    std::vector<LocalQuad> quads;
    const vec2 flip{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    switch (drawMode) {
    case DrawMode::Simple:
        SpriteGeometry::simple(min, max, quads);
        break;
    case DrawMode::Sliced:
        // Borders are in pixels: at 100 pixels a unit, 8 pixels become 0.08 local units.
        SpriteGeometry::sliced(*s, min, max, 1.0f / s->pixelsPerUnit, quads);
        break;
    case DrawMode::Tiled:
        tiledQuads(*s, min, max, flip, quads);
        break;
    }
    item.sprite = s->name;
    item.image = s->image;
    item.color = color_;
    SpriteGeometry::appendVertices(quads, transform().localToWorld(), flip, color_, item.vertices);
    // A tiled sprite without borders makes no quads while it is out of view, so there is nothing
    // to draw.
    return !item.vertices.empty();
}

} // namespace engine
