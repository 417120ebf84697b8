#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteAtlas.h"

namespace engine {

// The project's sprite manifest (content/sprites.json), loaded once at start-up; renderers,
// UI images and gui::drawTexture resolve sprite names through it. Empty after a reset.
class Sprites {
public:
    static SpriteAtlas& atlas();
    static const Sprite* find(std::string_view name) { return atlas().find(name); }
    static std::vector<std::string> load(std::string_view json,
                                         std::string_view source = "sprites") {
        return atlas().load(json, source);
    }
    static std::vector<std::string> loadFile(const std::string& path) {
        return atlas().loadFile(path);
    }
};

} // namespace engine
