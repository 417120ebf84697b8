#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/sdl/GameView.h"
#include "engine/platform/sdl/PaintSettings.h"
#include "engine/platform/sdl/TextCache.h"
#include "engine/platform/sdl/TextureCache.h"
#include "engine/render/DrawItem.h"

namespace engine {
class DrawList;
class World;
} // namespace engine

namespace engine::sdl {

// Paints a world's last frame on an SDL renderer, inside a game view: the camera's background,
// the draw list's world items (sprites, meshes, lines) with the particle systems' particles in
// their sorting places, then the UI, then the immediate GUI. Every quad is two textured
// triangles through SDL_RenderGeometry, so any affine transform draws right; runs of quads with
// one picture go in one call. Quads are cut to the view first, so a sprite far larger than the
// screen costs what the screen shows. Outside the view the target is left as it was. An upright
// rectangle drawn pixel for pixel is copied as whole texels, wherever the cut falls.
class Painter {
public:
    struct Stats {
        int worldItems = 0;
        int particles = 0;
        int uiItems = 0;
        int screenItems = 0;
        int triangles = 0;
        int batches = 0; // geometry calls
    };

    explicit Painter(SDL_Renderer* renderer,
                     std::filesystem::path artFolder = PaintSettings::artFolder());

    // A world whose scene was replaced since the last paint keeps only the pictures its first
    // frame draws; the others load again when drawn.
    void paint(const World& world, const GameView& view);

    TextureCache& textures() { return textures_; }
    TextCache& texts() { return texts_; }
    const Stats& stats() const { return stats_; }

private:
    // Target pixels (origin top left of the view) from world units or screen pixels.
    struct Mapping {
        vec2 scale{1.0f};
        vec2 offset{0.0f};
        SDL_FPoint apply(vec2 p) const {
            const vec2 t = p * scale + offset;
            return {t.x, t.y};
        }
    };

    void paintWorld(const World& world, const DrawList& list, const GameView& view);
    void collectParticles(const World& world);
    void paintUi(const World& world, const GameView& view);
    void paintScreenItems(const DrawList& list, const GameView& view);
    void addItem(const DrawItem& item, const Mapping& m);
    // Appends one quad's corners (bottom left, bottom right, top right, top left).
    void addQuad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], const vec2 (&uv)[4],
                 const SDL_Color (&colors)[4]);
    // A quad in view pixels: as it is when inside the view, cut to the view when it crosses
    // an edge, left out when outside or not finite.
    void put(const SDL_Vertex (&corners)[4]);
    void addPolygon(const SDL_Vertex* corners, int count, bool cut);
    // Triangles (i, i+1, last), each with corners of its own.
    void addFan(const SDL_Vertex* corners, int count);
    bool fitsBlitter(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const;
    // Copies a quad that shows its picture's texels one to a pixel, upright; false otherwise.
    bool copyPixelForPixel(const SDL_Vertex* corners, int count);
    // Which texture draws `image`; none and `placeholder` for a picture that cannot be read.
    SDL_Texture* textureFor(const std::string& sprite, const std::string& image, bool& placeholder);
    void use(SDL_Texture* texture);
    void flush();
    bool firstReport(const std::string& key) { return reported_.first(key); }

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache texts_;
    Stats stats_;
    std::uint64_t sceneLoads_ = 0;

    SDL_Texture* batchTexture_ = nullptr;
    float textureWidth_ = 0.0f; // batchTexture_'s size in texels
    float textureHeight_ = 0.0f;
    float viewWidth_ = 0.0f; // the view's size in target pixels, where quads are cut
    float viewHeight_ = 0.0f;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawItem> particleItems_;
    std::vector<std::size_t> particleOrder_;
    std::string lastImage_;
    SDL_Texture* lastTexture_ = nullptr;
    bool lastPlaceholder_ = false;
    engine::log::ReportOnce reported_;
};

} // namespace engine::sdl
