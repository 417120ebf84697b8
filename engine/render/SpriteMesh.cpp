#include "engine/render/SpriteMesh.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteGeometry.h"

namespace engine {

void SpriteMesh::setSpriteByName(std::string_view name) {
    spriteName_ = std::string(name);
    sprite();
}

const Sprite* SpriteMesh::sprite() const {
    return lookup_.resolve(spriteName_, *this);
}

void SpriteMesh::onEnable() {
    Renderer::onEnable();
    sprite();
}

Bounds SpriteMesh::bounds() const {
    const Sprite* s = sprite();
    if (!s) {
        Bounds b;
        b.encapsulate(transform().position());
        return b;
    }
    return SpriteGeometry::bounds(s->localMin(), s->localMax(), transform().localToWorld());
}

bool SpriteMesh::fillDrawItem(DrawItem& item) const {
    const Sprite* s = sprite();
    if (!s) return false;
    std::vector<LocalQuad> quads;
    SpriteGeometry::simple(s->localMin(), s->localMax(), quads);
    item.sprite = s->name;
    item.image = s->image;
    item.color = color_;
    SpriteGeometry::appendVertices(quads, transform().localToWorld(), vec2(1.0f), color_,
                                   item.vertices);
    return true;
}

} // namespace engine
