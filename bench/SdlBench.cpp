/*
 * Times drawing through SDL's software renderer, using one fixture scene for all the benchmarks.
 * BM_DrawSprites steps the world and paints it through Painter, while BM_RawGeometry converts the
 * draw list once and submits it directly, so the gap between them is the cost of the engine's own
 * work. BM_DrawHugeSprites starts from an empty scene and adds two oversized sprites. Each timed
 * iteration ends with a flush, because SDL queues render commands and the pixels would otherwise
 * be filled at some later point.
 */
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/Painter.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"

namespace {

using namespace engine;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// A 1920 × 1080 scene (100 pixels a unit) of N tinted 64-pixel sprites, some turned, over the
// whole screen, and a software renderer on a picture of that size.
struct SpriteScene {
    // Destroyed after the destructor's body has run, so the world outlives the renderer and the
    // surface.
    World world;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    explicit SpriteScene(int count) {
        log::setConsoleQuiet(true);
        statics::resetAll();
        // A fixed seed gives the same positions, angles and colours every run, which keeps timings
        // comparable.
        Random::seed(7);
        Screen::setSize(kWidth, kHeight);
        Sprite white{"White", "white.png", 8, 8};
        // 8 pixels / 12.5 per unit = 0.64 units, which is 64 pixels on screen.
        white.pixelsPerUnit = 12.5f; // 0.64 units
        Sprites::atlas().add(white);
        SceneObject& cam = world.createObject("Main Camera");
        cam.transform().setPosition({0, 0, -10});
        // This is half the view's height: 10.8 units over 1080 pixels gives 100 pixels a unit.
        cam.addComponent<Camera>().orthographicSize = 5.4f;
        for (int i = 0; i < count; ++i) {
            SceneObject& o = world.createObject("s" + std::to_string(i));
            o.transform().setPosition({Random::range(-9.3f, 9.3f), Random::range(-5.1f, 5.1f), 0});
            if (i % 4 == 0) o.transform().setLocalEulerAngles({0, 0, Random::range(0.0f, 90.0f)});
            auto& r = o.addComponent<SpriteRenderer>();
            r.setSpriteByName("White");
            r.setColor({Random::value(), Random::value(), Random::value(), 1});
            r.setSortingOrder(i % 7);
        }
        // Fills the draw list, which BM_RawGeometry reads without stepping the world again.
        world.step(1.0f / 60.0f);
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~SpriteScene() {
        // The software renderer draws into the surface, so it has to go before the surface is
        // freed.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// Building the draw list (a frame) and painting it.
void BM_DrawSprites(benchmark::State& state) {
    SpriteScene scene(static_cast<int>(state.range(0)));
    // Declared after the scene, so it is destroyed first, while the renderer still exists.
    sdl::Painter painter(scene.renderer, PARKPLAY_FIXTURE_ART);
    const sdl::GameView view = sdl::GameView::fit(kWidth, kHeight, 0.0f);
    for (auto _ : state) {
        scene.world.step(1.0f / 60.0f);
        painter.paint(scene.world, view);
        SDL_RenderFlush(scene.renderer);
    }
    state.counters["batches"] = painter.stats().batches;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawSprites)->Arg(2000)->Unit(benchmark::kMillisecond);

// The same triangles, made once, straight to SDL_RenderGeometry: what painting costs at least.
void BM_RawGeometry(benchmark::State& state) {
    SpriteScene scene(static_cast<int>(state.range(0)));
    SDL_Texture* texture = IMG_LoadTexture(scene.renderer, PARKPLAY_FIXTURE_ART "/white.png");
    // SDL_RenderGeometry blends by the texture's mode when it is given a texture.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const DrawList::View& v = scene.world.module<DrawList>().view();
    // The negative height flips y, since world y grows upward and SDL's downward. With a view from
    // (-9.6, -5.4) to (9.6, 5.4) the scale is (100, -100), and the world origin lands at (960,
    // -540 + 1080) = (960, 540).
    const vec2 scale = vec2(kWidth, -kHeight) / (v.max - v.min);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const DrawItem& item : scene.world.module<DrawList>().worldItems()) {
        const int base = static_cast<int>(vertices.size());
        for (const DrawVertex& d : item.vertices) {
            const vec2 p = (d.position - v.min) * scale + vec2(0, kHeight);
            vertices.push_back(
                {{p.x, p.y},
                 {static_cast<Uint8>(d.color.x * 255), static_cast<Uint8>(d.color.y * 255),
                  static_cast<Uint8>(d.color.z * 255), 255},
                 {d.uv.x, d.uv.y}});
        }
        // Takes each item as a four-cornered shape with its corners in order around the edge,
        // split along the diagonal 0-2. The second item's indices are 4, 5, 6 and 4, 6, 7.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    for (auto _ : state) {
        // Overwrites the previous frame without blending, so every iteration starts from the same
        // black picture.
        SDL_SetRenderDrawBlendMode(scene.renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(scene.renderer, 0, 0, 0, 255);
        SDL_RenderFillRect(scene.renderer, nullptr);
        SDL_RenderGeometry(scene.renderer, texture, vertices.data(),
                           static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderFlush(scene.renderer);
    }
    SDL_DestroyTexture(texture);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RawGeometry)->Arg(2000)->Unit(benchmark::kMillisecond);

// Sprites far larger than the screen: a turned one a thousand times its size and a tiled floor
// a million units wide. Cut to the view, they cost about what one screen of pixels costs.
void BM_DrawHugeSprites(benchmark::State& state) {
    SpriteScene scene(0);
    SceneObject& big = scene.world.createObject("Big");
    // 0.64 units become 640, against a view 19.2 units wide.
    big.transform().setLocalScale({1000, 1000, 1});
    big.transform().setLocalEulerAngles({0, 0, 30});
    big.addComponent<SpriteRenderer>().setSpriteByName("White");
    SceneObject& floor = scene.world.createObject("Floor");
    auto& tiles = floor.addComponent<SpriteRenderer>();
    tiles.setSpriteByName("White");
    tiles.drawMode = SpriteRenderer::DrawMode::Tiled;
    // Uncut, this would be about 1.56 million tiles along each side.
    tiles.size = {1e6f, 1e6f};
    tiles.setColor({1, 1, 1, 0.5f});
    scene.world.step(1.0f / 60.0f);
    sdl::Painter painter(scene.renderer, PARKPLAY_FIXTURE_ART);
    const sdl::GameView view = sdl::GameView::fit(kWidth, kHeight, 0.0f);
    for (auto _ : state) {
        scene.world.step(1.0f / 60.0f);
        painter.paint(scene.world, view);
        SDL_RenderFlush(scene.renderer);
    }
    state.counters["triangles"] = painter.stats().triangles;
}
BENCHMARK(BM_DrawHugeSprites)->Unit(benchmark::kMillisecond);

} // namespace
