#include "engine/render/Sprites.h"

#include "engine/core/Statics.h"

namespace engine {
namespace {

SpriteAtlas& project() {
    static SpriteAtlas atlas;
    return atlas;
}

// A fresh atlas, not a cleared one: its new generation tells cached lookups to look again.
[[maybe_unused]] const bool registered =
    (statics::onReset("Sprites", [] { project() = SpriteAtlas(); }), true);

} // namespace

SpriteAtlas& Sprites::atlas() {
    return project();
}

} // namespace engine
