/*
 * Loads pictures from a folder into SDL textures on first request and keeps them by name. get is
 * the way in: it calls load for a name not yet held and stamps the entry with the current mark.
 * load checks path and size, decodes, checks the size again and uploads; any failure gives an
 * entry without a texture, which is kept like the others. To trim the cache, a caller takes a
 * mark, asks for the pictures it needs, then passes that mark to releaseUnusedSince.
 */
#include "engine/platform/sdl/TextureCache.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/sdl/FilePath.h"
#include "engine/render/SpriteAtlas.h"

namespace engine::sdl {
namespace {

// Pictures already reported, across caches: every screenshot has a cache of its own.
log::ReportOnce& reported() {
    // Built on first use, so it is ready whichever static initializer or cache asks for it first.
    static log::ReportOnce once;
    return once;
}

// The comma expression runs the registration during static initialization and leaves true as the
// value. After a reset, a picture that still fails is reported again.
[[maybe_unused]] const bool registered =
    (statics::onReset("TextureCache", [] { reported().clear(); }), true);

// A PNG's size from its header, so that a huge picture is refused before it is decoded; none
// for a file that is not a PNG (the decoder then says what is wrong).
std::optional<std::pair<std::uint32_t, std::uint32_t>> pngSize(const std::filesystem::path& file) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Eight bytes of signature, four of chunk length, four of chunk name, then width at 16 and
    // height at 20, four bytes each.
    unsigned char head[24] = {};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    if (std::memcmp(head, kSignature, sizeof kSignature) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0)
        return std::nullopt;
    // PNG numbers have the high byte first: 00 00 02 00 is 512. Building them by shifts gives the
    // same result on any processor.
    auto word = [&](int at) {
        return std::uint32_t{head[at]} << 24 | std::uint32_t{head[at + 1]} << 16 |
               std::uint32_t{head[at + 2]} << 8 | std::uint32_t{head[at + 3]};
    };
    return std::pair{word(16), word(20)};
}

// A side equal to the limit is still accepted.
bool tooLarge(std::uint64_t width, std::uint64_t height) {
    const auto limit = static_cast<std::uint64_t>(SpriteAtlas::kMaxSide);
    return width > limit || height > limit;
}

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {
    // A function static, so the PNG support is started once for all caches and the result is
    // shared.
    static const bool pngReady = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!pngReady) log::error("pictures: PNG support is missing ({})", IMG_GetError());
}

// Must run while the renderer still exists, since the textures belong to it.
TextureCache::~TextureCache() {
    for (auto& [image, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

// The lookup takes the view as it is; a string is made only for a picture not yet held.
// Placeholders are stored too, so a bad file is not read again on each draw. The reference
// survives later insertions, but not the release of its entry.
const TextureCache::Entry& TextureCache::get(std::string_view image) {
    auto it = entries_.find(image);
    if (it == entries_.end()) {
        const std::string key(image);
        it = entries_.emplace(key, load(key)).first;
    }
    it->second.lastUsed = mark_;
    return it->second;
}

// Placeholders are listed too, and the order is that of the hash map, so it is not a stable one.
std::vector<std::string> TextureCache::images() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [image, entry] : entries_)
        out.push_back(image);
    return out;
}

void TextureCache::releaseUnusedSince(std::uint64_t since) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With `since` 5, an entry last asked for under mark 5 stays and one under 4 goes.
        if (it->second.lastUsed >= since) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = entries_.erase(it);
    }
}

// Reports go under the image name, so a picture that fails again after being released is not
// logged twice.
TextureCache::Entry TextureCache::load(const std::string& image) const {
    const auto file = fileInside(folder_, image);
    if (!file) {
        reported().error(image,
                         "picture \"{}\" is not a file inside the art folder; drawn as a "
                         "placeholder",
                         image);
        return {};
    }
    // Without a PNG header there is no size yet, and the file goes on to the decoder.
    if (const auto size = pngSize(*file); size && tooLarge(size->first, size->second)) {
        reported().error(image,
                         "picture {} is {} × {} pixels, larger than {} a side; drawn as a "
                         "placeholder",
                         file->string(), size->first, size->second, SpriteAtlas::kMaxSide);
        return {};
    }
    SDL_Surface* surface = IMG_Load(file->string().c_str());
    if (!surface) {
        reported().error(image, "picture {} cannot be read ({}); drawn as a placeholder",
                         file->string(), IMG_GetError());
        return {};
    }
    // Catches what the header check could not judge, such as a picture in another format that
    // IMG_Load can read.
    if (tooLarge(static_cast<std::uint64_t>(surface->w), static_cast<std::uint64_t>(surface->h))) {
        reported().error(image,
                         "picture {} is {} × {} pixels, larger than {} a side; drawn as a "
                         "placeholder",
                         file->string(), surface->w, surface->h, SpriteAtlas::kMaxSide);
        SDL_FreeSurface(surface);
        return {};
    }
    Entry e;
    e.width = surface->w;
    e.height = surface->h;
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // The texture has its own copy of the pixels, so the surface is freed whether or not the
    // upload worked.
    SDL_FreeSurface(surface);
    if (!e.texture) {
        reported().error(image, "picture {} cannot be made a texture ({}); drawn as a placeholder",
                         file->string(), SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    return e;
}

} // namespace engine::sdl
