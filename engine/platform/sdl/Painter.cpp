#include "engine/platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/ViewClip.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UiDrawList.h"

namespace engine::sdl {
namespace {

constexpr SDL_Color kMagenta{255, 0, 255, 255};

Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color toColor(vec4 c) {
    return {channel(c.x), channel(c.y), channel(c.z), channel(c.w)};
}

// Draw order of the world pass, as the draw list sorts (sequence aside).
bool drawnBefore(const DrawItem& a, const DrawItem& b) {
    if (a.layerRank != b.layerRank) return a.layerRank < b.layerRank;
    if (a.order != b.order) return a.order < b.order;
    return a.z > b.z;
}

vec2 screenBasis(vec2 saved) {
    return saved.x > 0.0f && saved.y > 0.0f ? saved : Screen::size();
}

} // namespace

Painter::Painter(SDL_Renderer* renderer, std::filesystem::path artFolder)
    : renderer_(renderer), textures_(renderer, std::move(artFolder)), texts_(renderer) {
}

void Painter::paint(const World& world, const GameView& view) {
    stats_ = {};
    if (view.empty()) return;
    const SDL_Rect viewport{view.x, view.y, view.width, view.height};
    SDL_RenderSetViewport(renderer_, &viewport);
    viewWidth_ = static_cast<float>(view.width);
    viewHeight_ = static_cast<float>(view.height);

    const bool newScene = world.sceneLoads() != sceneLoads_;
    sceneLoads_ = world.sceneLoads();
    const std::uint64_t sceneMark = newScene ? textures_.mark() : 0;

    const DrawList* list = world.findModule<DrawList>();
    const SDL_Color bg =
        list && list->view().hasCamera ? toColor(list->view().background) : SDL_Color{0, 0, 0, 255};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    if (list && list->view().hasCamera) paintWorld(world, *list, view);
    paintUi(world, view);
    if (list) paintScreenItems(*list, view);
    flush();

    SDL_RenderSetViewport(renderer_, nullptr);
    texts_.endFrame();
    if (newScene) textures_.releaseUnusedSince(sceneMark);
}

void Painter::paintWorld(const World& world, const DrawList& list, const GameView& view) {
    const DrawList::View& v = list.view();
    const vec2 span = v.max - v.min;
    if (span.x <= 0.0f || span.y <= 0.0f) return;
    Mapping m;
    m.scale = {static_cast<float>(view.width) / span.x, -static_cast<float>(view.height) / span.y};
    m.offset = {-v.min.x * m.scale.x, static_cast<float>(view.height) - v.min.y * m.scale.y};

    collectParticles(world);
    const auto& items = list.worldItems();
    stats_.worldItems = static_cast<int>(items.size());
    // Particles join the sorted items after those with equal keys.
    std::size_t p = 0;
    for (const DrawItem& item : items) {
        while (p < particleOrder_.size() && drawnBefore(particleItems_[particleOrder_[p]], item))
            addItem(particleItems_[particleOrder_[p++]], m);
        addItem(item, m);
    }
    while (p < particleOrder_.size())
        addItem(particleItems_[particleOrder_[p++]], m);
}

void Painter::collectParticles(const World& world) {
    std::size_t used = 0;
    const int defaultRank = std::max(SortingLayers::rank("Default"), 0);
    world.forEachObject([&](SceneObject& o) {
        for (const ParticleSystem* ps : o.getComponents<ParticleSystem>()) {
            if (!ps->isLive() || ps->particles().empty()) continue;
            if (used == particleItems_.size()) particleItems_.emplace_back();
            DrawItem& item = particleItems_[used++];
            const int rank = SortingLayers::rank(ps->layer);
            item.layerRank = rank >= 0 ? rank : defaultRank;
            item.order = ps->order;
            item.z = ps->transform().position().z;
            item.sprite.clear();
            item.image.clear();
            if (!ps->sprite.empty()) {
                if (const Sprite* s = Sprites::find(ps->sprite)) {
                    item.sprite = s->name;
                    item.image = s->image;
                } else if (firstReport("particles:" + ps->sprite)) {
                    log::error("particles on \"{}\": sprite \"{}\" is not in the sprite manifest; "
                               "drawn as plain squares",
                               o.path(), ps->sprite);
                }
            }
            item.vertices.clear();
            for (const Particle& pt : ps->particles()) {
                const vec2 c(pt.position);
                const float h = pt.size * 0.5f;
                const vec2 corners[4] = {c + vec2(-h, -h), c + vec2(h, -h), c + vec2(h, h),
                                         c + vec2(-h, h)};
                const vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
                for (int i = 0; i < 4; ++i)
                    item.vertices.push_back({corners[i], uv[i], pt.color});
            }
            stats_.particles += static_cast<int>(ps->particles().size());
        }
    });
    particleOrder_.resize(used);
    for (std::size_t i = 0; i < used; ++i)
        particleOrder_[i] = i;
    std::stable_sort(particleOrder_.begin(), particleOrder_.end(),
                     [&](std::size_t a, std::size_t b) {
                         return drawnBefore(particleItems_[a], particleItems_[b]);
                     });
}

void Painter::paintUi(const World& world, const GameView& view) {
    const auto items = ui::UiDrawList::build(world);
    stats_.uiItems = static_cast<int>(items.size());
    if (items.empty()) return;
    const vec2 basis = Screen::size();
    const vec2 k = view.size() / basis;
    Mapping m;
    m.scale = {k.x, -k.y};
    m.offset = {0.0f, static_cast<float>(view.height)};

    for (const ui::UiDrawItem& item : items) {
        if (item.kind == ui::UiDrawItem::Kind::Text) {
            flush();
            const SDL_FPoint topLeft = m.apply({item.rect.min.x, item.rect.max.y});
            const vec2 size = item.rect.size() * k;
            const SDL_FRect box{topLeft.x, topLeft.y, size.x, size.y};
            // The text cache caps the size; this keeps the rounding in range (and NaN out).
            const float px = item.fontSize * k.y;
            const int pixelSize = px > 0.0f ? static_cast<int>(std::lround(std::min(px, 1e6f))) : 0;
            texts_.draw(item.text, pixelSize, item.color, box, item.alignment);
            continue;
        }
        const ui::ScreenRect r = item.filledRect();
        if (r.size().x <= 0.0f || r.size().y <= 0.0f) continue;
        SDL_Texture* texture = nullptr;
        bool placeholder = false;
        if (!item.sprite.empty()) {
            if (const Sprite* s = Sprites::find(item.sprite)) {
                texture = textureFor(s->name, s->image, placeholder);
            } else {
                placeholder = true;
                if (firstReport("ui:" + item.sprite))
                    log::error("UI image \"{}\": sprite \"{}\" is not in the sprite manifest; "
                               "drawn as a placeholder",
                               item.object ? item.object->path() : std::string("?"), item.sprite);
            }
        }
        const float fill = std::clamp(item.fill, 0.0f, 1.0f);
        const SDL_FPoint corners[4] = {m.apply(r.min), m.apply({r.max.x, r.min.y}), m.apply(r.max),
                                       m.apply({r.min.x, r.max.y})};
        const vec2 uv[4] = {{0, 1}, {fill, 1}, {fill, 0}, {0, 0}};
        SDL_Color c = toColor(item.color);
        if (placeholder) c = {kMagenta.r, kMagenta.g, kMagenta.b, c.a};
        const SDL_Color colors[4] = {c, c, c, c};
        addQuad(texture, corners, uv, colors);
    }
}

void Painter::paintScreenItems(const DrawList& list, const GameView& view) {
    const auto& items = list.screenItems();
    stats_.screenItems = static_cast<int>(items.size());
    if (items.empty()) return;
    const vec2 k = view.size() / screenBasis(list.view().screenSize);
    Mapping m;
    m.scale = {k.x, -k.y};
    m.offset = {0.0f, static_cast<float>(view.height)};
    for (const DrawItem& item : items)
        addItem(item, m);
}

SDL_Texture* Painter::textureFor(const std::string& sprite, const std::string& image,
                                 bool& placeholder) {
    placeholder = false;
    if (sprite.empty() && image.empty()) return nullptr;
    if (image != lastImage_ || lastImage_.empty()) {
        const TextureCache::Entry& e = textures_.get(image);
        lastImage_ = image;
        lastTexture_ = e.texture;
        lastPlaceholder_ = e.placeholder();
    }
    placeholder = lastPlaceholder_;
    return lastTexture_;
}

void Painter::addItem(const DrawItem& item, const Mapping& m) {
    bool placeholder = false;
    SDL_Texture* texture = textureFor(item.sprite, item.image, placeholder);
    use(texture);
    const int quads = item.quadCount();
    for (int q = 0; q < quads; ++q) {
        SDL_Vertex corners[4];
        for (int i = 0; i < 4; ++i) {
            const DrawVertex& dv = item.vertices[static_cast<std::size_t>(q * 4 + i)];
            SDL_Vertex& out = corners[i];
            out.position = m.apply(dv.position);
            out.color = toColor(dv.color);
            if (placeholder) out.color = {kMagenta.r, kMagenta.g, kMagenta.b, out.color.a};
            out.tex_coord = {dv.uv.x, dv.uv.y};
        }
        put(corners);
    }
}

void Painter::addQuad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], const vec2 (&uv)[4],
                      const SDL_Color (&colors)[4]) {
    use(texture);
    SDL_Vertex q[4];
    for (int i = 0; i < 4; ++i)
        q[i] = {corners[i], colors[i], {uv[i].x, uv[i].y}};
    put(q);
}

void Painter::put(const SDL_Vertex (&q)[4]) {
    auto inView = [this](const SDL_Vertex& v) {
        return v.position.x >= 0.0f && v.position.x <= viewWidth_ && v.position.y >= 0.0f &&
               v.position.y <= viewHeight_;
    };
    if (inView(q[0]) && inView(q[1]) && inView(q[2]) && inView(q[3])) {
        if (!copyPixelForPixel(q, 4)) addPolygon(q, 4, false);
        return;
    }
    float minX = q[0].position.x, maxX = minX, minY = q[0].position.y, maxY = minY;
    for (const SDL_Vertex& v : q) {
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return;
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    if (maxX <= 0.0f || minX >= viewWidth_ || maxY <= 0.0f || minY >= viewHeight_) return;
    SDL_Vertex clipped[kMaxClippedCorners];
    const int n = clipToRect(q, 4, viewWidth_, viewHeight_, clipped);
    if (n >= 3 && !copyPixelForPixel(clipped, n)) addPolygon(clipped, n, true);
}

// SDL 2.26's software renderer draws two triangles that share a side and make an upright
// rectangle as one copy of whole texels (its corners guessed from the triangles), and any other
// triangle pixel by pixel. Which one a cut quad gets would hang on the corner its outline starts
// at, so cut polygons give each triangle corners of its own and are always drawn as triangles.
// SDL refuses a whole call for one uv a hair outside [0, 1] (float noise of a cut or a tile), so
// they are clamped.
void Painter::addPolygon(const SDL_Vertex* corners, int count, bool cut) {
    SDL_Vertex c[kMaxCellCorners];
    for (int i = 0; i < count; ++i) {
        c[i] = corners[i];
        c[i].tex_coord = {std::clamp(c[i].tex_coord.x, 0.0f, 1.0f),
                          std::clamp(c[i].tex_coord.y, 0.0f, 1.0f)};
    }
    if (!cut && count == 4 && fitsBlitter(c[0], c[1], c[3]) && fitsBlitter(c[1], c[2], c[3])) {
        // Triangles (0, 1, 3) and (1, 2, 3): the 1-3 diagonal (see flush()).
        const auto b = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(), c, c + count);
        indices_.insert(indices_.end(), {b, b + 1, b + 3, b + 1, b + 2, b + 3});
        stats_.triangles += 2;
        return;
    }
    bool fits = true;
    float texel = 1.0f;
    for (int i = 0; i < count; ++i) {
        if (i + 2 < count) fits = fits && fitsBlitter(c[i], c[i + 1], c[count - 1]);
        texel =
            std::max({texel, c[i].tex_coord.x * textureWidth_, c[i].tex_coord.y * textureHeight_});
    }
    if (fits) {
        addFan(c, count);
        return;
    }
    // Cells in which no triangle can pass the blitter's range (see fitsBlitter()): at most
    // half a cell's area, times 8, times the largest texel, under 2^30.
    const float cell = std::max(16.0f, std::floor(std::sqrt(268435456.0f / (texel + 1.0f))));
    splitIntoCells(c, count, cell, [this](const SDL_Vertex* piece, int n) { addFan(piece, n); });
}

void Painter::addFan(const SDL_Vertex* c, int count) {
    for (int i = 0; i + 2 < count; ++i) {
        const auto first = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(), {c[i], c[i + 1], c[count - 1]});
        indices_.insert(indices_.end(), {first, first + 1, first + 2});
        ++stats_.triangles;
    }
}

// The software renderer's blitter multiplies a corner's texel position by eight times the
// triangle's area in pixels in 32 bits; past that it samples the wrong texels or reads outside
// the picture.
bool Painter::fitsBlitter(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const {
    if (!batchTexture_) return true; // plain colour: no texels
    const double area =
        std::abs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                 static_cast<double>(b.position.y - a.position.y) * (c.position.x - a.position.x)) *
        0.5;
    double texel = 1.0;
    for (const SDL_Vertex* v : {&a, &b, &c})
        texel = std::max({texel, static_cast<double>(v->tex_coord.x) * textureWidth_,
                          static_cast<double>(v->tex_coord.y) * textureHeight_});
    // Half the range, for the renderer's rounding of corners to whole pixels.
    return 8.0 * (area + 1.0) * (texel + 1.0) < 1073741824.0;
}

// The software renderer's triangles map a picture onto one texel fewer than it has, so a
// picture drawn pixel for pixel would lose a row and a column, and its cut parts would not line
// up with its whole. Such a quad, upright and of one colour, is copied as whole texels instead:
// the cut's texel rounded as the pixel it falls on.
bool Painter::copyPixelForPixel(const SDL_Vertex* c, int count) {
    if (count != 4 || !batchTexture_) return false;
    float minX = c[0].position.x, maxX = minX, minY = c[0].position.y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].position.x);
        maxX = std::max(maxX, c[i].position.x);
        minY = std::min(minY, c[i].position.y);
        maxY = std::max(maxY, c[i].position.y);
    }
    if (maxX - minX < 1.0f || maxY - minY < 1.0f) return false;
    constexpr float kPixel = 1e-3f;     // how far from a side a corner may be
    constexpr float kTexel = 1.0f / 64; // how far from one texel to a pixel the scale may be
    float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& v = c[i];
        const bool left = std::abs(v.position.x - minX) < kPixel;
        const bool top = std::abs(v.position.y - minY) < kPixel;
        if (!left && std::abs(v.position.x - maxX) >= kPixel) return false;
        if (!top && std::abs(v.position.y - maxY) >= kPixel) return false;
        if (std::memcmp(&v.color, &c[0].color, sizeof v.color) != 0) return false;
        (left ? uLeft : uRight) = v.tex_coord.x;
        (top ? vTop : vBottom) = v.tex_coord.y;
    }
    // Each corner on its own side, the uvs following the sides: an upright rectangle.
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& v = c[i];
        const bool left = std::abs(v.position.x - minX) < kPixel;
        const bool top = std::abs(v.position.y - minY) < kPixel;
        if (std::abs(v.tex_coord.x - (left ? uLeft : uRight)) * textureWidth_ > kTexel ||
            std::abs(v.tex_coord.y - (top ? vTop : vBottom)) * textureHeight_ > kTexel)
            return false;
        for (int j = 0; j < i; ++j)
            if (std::abs(c[j].position.x - v.position.x) < kPixel &&
                std::abs(c[j].position.y - v.position.y) < kPixel)
                return false;
    }
    if (std::abs((uRight - uLeft) * textureWidth_ - (maxX - minX)) > kTexel ||
        std::abs((vBottom - vTop) * textureHeight_ - (maxY - minY)) > kTexel)
        return false;

    // Pixels whose centres lie inside; each shows the texel under its centre.
    const int x0 = static_cast<int>(std::lround(minX)), x1 = static_cast<int>(std::lround(maxX));
    const int y0 = static_cast<int>(std::lround(minY)), y1 = static_cast<int>(std::lround(maxY));
    const auto tx = static_cast<int>(std::lround(uLeft * textureWidth_ - minX));
    const auto ty = static_cast<int>(std::lround(vTop * textureHeight_ - minY));
    SDL_Rect src{x0 + tx, y0 + ty, x1 - x0, y1 - y0};
    SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    const int w = static_cast<int>(textureWidth_), h = static_cast<int>(textureHeight_);
    if (src.x < 0) dst.x -= src.x, dst.w += src.x, src.w += src.x, src.x = 0;
    if (src.y < 0) dst.y -= src.y, dst.h += src.y, src.h += src.y, src.y = 0;
    src.w = dst.w = std::min(src.w, w - src.x);
    src.h = dst.h = std::min(src.h, h - src.y);
    if (src.w <= 0 || src.h <= 0) return true;
    flush();
    const SDL_Color k = c[0].color;
    SDL_SetTextureColorMod(batchTexture_, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(batchTexture_, k.a);
    if (SDL_RenderCopy(renderer_, batchTexture_, &src, &dst) != 0 && firstReport("copy"))
        log::error("painting: SDL refused a copy ({}); it is not drawn", SDL_GetError());
    SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
    SDL_SetTextureAlphaMod(batchTexture_, 255);
    ++stats_.batches;
    stats_.triangles += 2;
    return true;
}

void Painter::use(SDL_Texture* texture) {
    if (texture == batchTexture_) return;
    flush();
    batchTexture_ = texture;
    int w = 0, h = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    textureWidth_ = static_cast<float>(w);
    textureHeight_ = static_cast<float>(h);
}

// Whole quads are split along the 1-3 diagonal, so both triangles end at the top left corner,
// whose texel is (0, 0) for a plain sprite: the smallest product in the blitter's 32 bits.
void Painter::flush() {
    if (!indices_.empty()) {
        if (SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(),
                               static_cast<int>(vertices_.size()), indices_.data(),
                               static_cast<int>(indices_.size())) != 0 &&
            firstReport("geometry"))
            log::error("painting: SDL refused {} triangles ({}); they are not drawn",
                       indices_.size() / 3, SDL_GetError());
        ++stats_.batches;
    }
    vertices_.clear();
    indices_.clear();
}

} // namespace engine::sdl
