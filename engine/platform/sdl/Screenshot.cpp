/*
 * Paints a world into an ordinary memory surface with SDL's software renderer and hands the result
 * out either as an array of pixels or as a PNG file. Both public functions go through
 * paintSurface, which sets up a renderer and a Painter for each call, so no picture cache carries
 * over from one call to the next. Failures are logged at the step that failed and come out as an
 * empty result or false.
 */
#include "engine/platform/sdl/Screenshot.h"

#include <cstring>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/Painter.h"
#include "engine/render/DrawList.h"

namespace engine::sdl {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr paintSurface(const World& world, int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        log::error("screenshot: size {}x{} refused", width, height);
        return nullptr;
    }
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        log::error("screenshot: no {}x{} picture ({})", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    if (!renderer) {
        log::error("screenshot: no software renderer ({})", SDL_GetError());
        return nullptr;
    }
    {
        // The inner block ends the painter's life before SDL_DestroyRenderer, since its caches
        // destroy textures that belong to this renderer.
        Painter painter(renderer);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        vec2 screen = Screen::size();
        // A draw list whose view lacks a positive width or height leaves Screen::size() in place.
        if (const DrawList* list = world.findModule<DrawList>();
            list && list->view().screenSize.x > 0.0f && list->view().screenSize.y > 0.0f)
            screen = list->view().screenSize;
        painter.paint(world, GameView::fit(width, height, screen.x / screen.y));
        // SDL queues draw calls; they are carried out here, before the surface's pixels are read.
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    return surface;
}

} // namespace

std::optional<Picture> paintPicture(const World& world, int width, int height) {
    SurfacePtr s = paintSurface(world, width, height);
    if (!s) return std::nullopt;
    Picture p;
    p.width = width;
    p.height = height;
    p.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    SDL_LockSurface(s.get());
    // Rows go one at a time because a surface's pitch may exceed width × 4 bytes.
    // SDL_PIXELFORMAT_RGBA32 stores the bytes as r, g, b, a on either byte order, which matches
    // Picture::Rgba.
    for (int y = 0; y < height; ++y)
        std::memcpy(&p.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)],
                    static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<std::size_t>(width) * 4);
    SDL_UnlockSurface(s.get());
    return p;
}

bool saveScreenshot(const World& world, const std::string& path, int width, int height) {
    SurfacePtr s = paintSurface(world, width, height);
    if (!s) return false;
    if (IMG_SavePNG(s.get(), path.c_str()) != 0) {
        log::error("screenshot: cannot write {} ({})", path, IMG_GetError());
        return false;
    }
    log::info("screenshot: {} ({}x{})", path, width, height);
    return true;
}

} // namespace engine::sdl
