#include "engine/platform/sdl/TextureCache.h"

#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/sdl/FilePath.h"

namespace engine::sdl {
namespace {

// Pictures already reported, across caches: every screenshot has a cache of its own.
log::ReportOnce& reported() {
    static log::ReportOnce once;
    return once;
}

[[maybe_unused]] const bool registered =
    (statics::onReset("TextureCache", [] { reported().clear(); }), true);

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {
    static const bool pngReady = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!pngReady) log::error("pictures: PNG support is missing ({})", IMG_GetError());
}

TextureCache::~TextureCache() {
    for (auto& [image, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

const TextureCache::Entry& TextureCache::get(std::string_view image) {
    if (auto it = entries_.find(image); it != entries_.end()) return it->second;
    const std::string key(image);
    return entries_.emplace(key, load(key)).first->second;
}

TextureCache::Entry TextureCache::load(const std::string& image) const {
    const auto file = fileInside(folder_, image);
    if (!file) {
        reported().error(image,
                         "picture \"{}\" is not a file inside the art folder; drawn as a "
                         "placeholder",
                         image);
        return {};
    }
    SDL_Surface* surface = IMG_Load(file->string().c_str());
    if (!surface) {
        reported().error(image, "picture {} cannot be read ({}); drawn as a placeholder",
                         file->string(), IMG_GetError());
        return {};
    }
    Entry e;
    e.width = surface->w;
    e.height = surface->h;
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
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
