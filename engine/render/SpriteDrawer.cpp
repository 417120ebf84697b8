/*
 * Setting the name or enabling resolves the sprite at once, so a missing name is logged before
 * drawing.
 */
#include "engine/render/SpriteDrawer.h"

namespace engine {

void SpriteDrawer::setSpriteByName(std::string_view name) {
    spriteName_ = std::string(name);
    sprite();
}

const Sprite* SpriteDrawer::sprite() const {
    return lookup_.resolve(spriteName_, *this);
}

void SpriteDrawer::onEnable() {
    Renderer::onEnable();
    sprite();
}

} // namespace engine
