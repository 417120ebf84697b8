/*
 * Renders texts with SDL_ttf into textures and draws them tinted and aligned in a box. draw builds
 * a key from the text, the capped size, the wrap width and the line alignment; render finds or
 * makes the picture for it, opening the font through font when needed. frame_ is the clock: draw
 * stamps each picture with it, and endFrame advances it and lets old pictures go. The cache has to
 * be destroyed before its renderer, as its destructor destroys the textures.
 */
#include "engine/platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/platform/sdl/PaintSettings.h"

namespace engine::sdl {
namespace {

// Texts unused this many painted frames are let go once there are more than kKeep.
constexpr std::uint64_t kIdleFrames = 120;
constexpr std::size_t kKeep = 64;
// A larger size is rendered at this one, which bounds the glyph pictures.
constexpr int kMaxPixelSize = 512;

// x and y are the share of the box's spare room left before the text; `lines` aligns the lines of
// a wrapped text with each other.
struct Placement {
    float x; // 0 left, 0.5 centre, 1 right
    float y; // 0 top, 0.5 middle, 1 bottom
    int lines;
};

Placement placementOf(ui::TextAlignment a) {
    using A = ui::TextAlignment;
    switch (a) {
    case A::TopLeft:
        return {0.0f, 0.0f, TTF_WRAPPED_ALIGN_LEFT};
    case A::Top:
        return {0.5f, 0.0f, TTF_WRAPPED_ALIGN_CENTER};
    case A::TopRight:
        return {1.0f, 0.0f, TTF_WRAPPED_ALIGN_RIGHT};
    case A::Left:
        return {0.0f, 0.5f, TTF_WRAPPED_ALIGN_LEFT};
    case A::Center:
        return {0.5f, 0.5f, TTF_WRAPPED_ALIGN_CENTER};
    case A::Right:
        return {1.0f, 0.5f, TTF_WRAPPED_ALIGN_RIGHT};
    case A::BottomLeft:
        return {0.0f, 1.0f, TTF_WRAPPED_ALIGN_LEFT};
    case A::Bottom:
        return {0.5f, 1.0f, TTF_WRAPPED_ALIGN_CENTER};
    case A::BottomRight:
        return {1.0f, 1.0f, TTF_WRAPPED_ALIGN_RIGHT};
    }
    // Reached only by a value outside the enumerators; it is centred.
    return {0.5f, 0.5f, TTF_WRAPPED_ALIGN_CENTER};
}

// Clamped first, so that a colour beyond 0 to 1 cannot wrap around in eight bits: 1.2 gives 255,
// 0.5 gives 128.
Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) log::error("text: the font library did not start ({})", TTF_GetError());
    fontFile_ = PaintSettings::fontFile();
}

TextCache::~TextCache() {
    for (auto& [key, r] : texts_)
        SDL_DestroyTexture(r.texture);
    // Fonts must be closed before TTF_Quit. A size that failed to open is stored as null and
    // skipped.
    for (auto& [size, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

// A failure is stored as well, so each size is tried once, and the log gets one line for all sizes
// together.
TTF_Font* TextCache::font(int pixelSize) {
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    if (ttfReady_ && !fontFile_.empty()) f = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (!f && !reportedFont_) {
        reportedFont_ = true;
        if (fontFile_.empty())
            log::error("text: no font found (install fonts-dejavu-core or set PARKPLAY_FONT); "
                       "texts are not drawn");
        else
            log::error("text: font {} cannot be opened ({}); texts are not drawn", fontFile_,
                       TTF_GetError());
    }
    fonts_.emplace(pixelSize, f);
    return f;
}

TextCache::Rendered* TextCache::render(const Key& key) {
    if (auto it = texts_.find(key); it != texts_.end()) return &it->second;
    const auto& [text, pixelSize, wrap, lines] = key;
    TTF_Font* f = font(pixelSize);
    if (!f) return nullptr;
    // The alignment is a setting of the font, which all texts of this size share, so it is set
    // anew before each rendering.
    TTF_SetFontWrappedAlign(f, lines);
    // Colour and alpha mods multiply the texels, so only a white picture takes on exactly the
    // colour draw asks for.
    const SDL_Color white{255, 255, 255, 255};
    // A wrapped picture is as wide as the wrap: a text that fits on one line is not wrapped,
    // so that a box far wider than the screen makes a picture only as wide as the text.
    auto wrapAt = static_cast<Uint32>(wrap);
    int oneLine = 0;
    if (wrapAt > 0 && TTF_SizeUTF8(f, text.c_str(), &oneLine, nullptr) == 0 && oneLine <= wrap)
        wrapAt = 0;
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, wrapAt);
    if (!s) return nullptr; // an empty line, or a text the font cannot shape
    Rendered r;
    r.texture = SDL_CreateTextureFromSurface(renderer_, s);
    r.width = s->w;
    r.height = s->h;
    SDL_FreeSurface(s);
    if (!r.texture) return nullptr;
    SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
    // Map nodes do not move, so the pointer holds until endFrame erases the entry.
    return &texts_.emplace(key, r).first->second;
}

void TextCache::draw(std::string_view text, int pixelSize, vec4 color, const SDL_FRect& box,
                     ui::TextAlignment alignment) {
    if (text.empty() || pixelSize <= 0 || color.w <= 0.0f) return;
    const Placement p = placementOf(alignment);
    // Capped at the widest texture, before the cast (which could overflow).
    const int wrap = box.w > 0.0f ? static_cast<int>(std::floor(std::min(box.w, 8192.0f))) : 0;
    // The wrap width is whole pixels, so boxes 200.2 and 200.9 wide share one picture. A width
    // below 1 gives 0, which breaks lines at newlines only.
    Rendered* r = render(Key{std::string(text), std::min(pixelSize, kMaxPixelSize), wrap, p.lines});
    if (!r) return;
    r->lastUsed = frame_;
    SDL_SetTextureColorMod(r->texture, channel(color.x), channel(color.y), channel(color.z));
    SDL_SetTextureAlphaMod(r->texture, channel(color.w));
    const auto w = static_cast<float>(r->width);
    const auto h = static_cast<float>(r->height);
    // With a box at x 10, 100 wide, and a text 40 wide, left gives 10, centre 40 and right 70.
    // Rounding puts the texels on whole pixels, which keeps the glyphs sharp.
    const SDL_FRect at{std::round(box.x + (box.w - w) * p.x), std::round(box.y + (box.h - h) * p.y),
                       w, h};
    SDL_RenderCopyF(renderer_, r->texture, nullptr, &at);
}

// Once more than kKeep texts are held, one last drawn at frame 10 stays while frame_ is up to 130
// and goes at 131. The texture is destroyed in the predicate, just before its entry is erased.
void TextCache::endFrame() {
    ++frame_;
    if (texts_.size() <= kKeep) return;
    std::erase_if(texts_, [&](auto& entry) {
        if (frame_ - entry.second.lastUsed <= kIdleFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

} // namespace engine::sdl
