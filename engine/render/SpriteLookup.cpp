#include "engine/render/SpriteLookup.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprites.h"

namespace engine {

const Sprite* SpriteLookup::resolve(const std::string& name, const Component& owner) const {
    const SpriteAtlas& atlas = Sprites::atlas();
    // Settings are filled in before the component joins an object; judge it once it has one.
    if (!owner.isAttached()) return name.empty() ? nullptr : atlas.find(name);
    if (name == name_ && generation_ == atlas.generation()) return sprite_;
    name_ = name;
    generation_ = atlas.generation();
    sprite_ = name.empty() ? nullptr : atlas.find(name);
    if (!name.empty() && !sprite_) {
        log::error("{} on \"{}\": sprite \"{}\" is not in the sprite manifest",
                   owner.typeInfo().name, owner.object().path(), name);
    }
    return sprite_;
}

} // namespace engine
