#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Texts drawn with the project's font (PaintSettings::fontFile). Each text is rendered once
// per size, wrap width and line alignment and kept while it is drawn; the colour is applied
// when drawing, so a colour tween makes no new pictures. Texts not drawn for a while are let
// go, so that a counting score does not pile up pictures.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // `box` in target pixels, origin top left; lines wrap at its width and the block sits in
    // it by `alignment`. Without a font nothing is drawn (reported once).
    void draw(std::string_view text, int pixelSize, vec4 color, const SDL_FRect& box,
              ui::TextAlignment alignment);
    // Once per painted frame.
    void endFrame();
    std::size_t size() const { return texts_.size(); }

private:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    using Key = std::tuple<std::string, int, int, int>; // text, size, wrap width, line alignment

    TTF_Font* font(int pixelSize);
    Rendered* render(const Key& key);

    SDL_Renderer* renderer_;
    bool ttfReady_ = false;
    std::string fontFile_;
    bool reportedFont_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Rendered, std::less<>> texts_;
    std::uint64_t frame_ = 0;
};

} // namespace engine::sdl
