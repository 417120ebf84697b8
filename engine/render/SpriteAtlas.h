#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// Sprites by name, read from a manifest:
//   {"sprites": [{"name": "Balloon", "image": "balloon.png", "size": [128, 256],
//                 "pivot": [0.5, 0], "pixelsPerUnit": 100, "border": [8, 8, 8, 8]}]}
// `name`, `image` and `size` are required; pivot defaults to the centre, pixelsPerUnit to 100,
// border to none. Sides run 1 to kMaxSide pixels, pixelsPerUnit from kMinPixelsPerUnit.
// Comments are allowed. Pointers handed out stay valid until the atlas changes
// (see generation()).
class SpriteAtlas {
public:
    // The largest picture side a phone's textures take; larger sizes are refused.
    static constexpr int kMaxSide = 8192;
    // Fewer pixels a unit than this make a sprite absurdly large in the world.
    static constexpr float kMinPixelsPerUnit = 1.0f;

    SpriteAtlas();

    // Adds the manifest's sprites. Every problem is logged and returned, each naming `source`,
    // the sprite and the field; a bad entry is left out and the others still load.
    std::vector<std::string> load(std::string_view json, std::string_view source = "sprites");
    std::vector<std::string> loadFile(const std::string& path);

    // Adds one sprite built in code; the problem (also logged) or "" when it was added.
    std::string add(Sprite sprite);
    void clear();

    const Sprite* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    std::size_t size() const { return sprites_.size(); }
    // Every name, in alphabetical order.
    std::vector<std::string> names() const;

    // Changes whenever a sprite is added or removed, across every atlas, so that a cached
    // lookup can tell it is stale.
    std::uint64_t generation() const { return generation_; }

    // What is wrong with a sprite's values ("field \"size\": ..."), or "" when it is usable.
    static std::string check(const Sprite& sprite);

private:
    void touch();

    std::map<std::string, Sprite, std::less<>> sprites_;
    std::uint64_t generation_ = 0;
};

} // namespace engine
