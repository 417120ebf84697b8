#include "engine/platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>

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
        addPolygon(q, 4);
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
    if (n >= 3) addPolygon(clipped, n);
}

// Triangles (i, i+1, last) around a convex polygon: for a quad the 1-3 diagonal (see flush()).
// SDL refuses a whole call for one uv a hair outside [0, 1] (float noise of a cut or a tile),
// so they are clamped.
void Painter::addPolygon(const SDL_Vertex* corners, int count) {
    const auto b = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + count);
    for (auto v = vertices_.begin() + b; v != vertices_.end(); ++v)
        v->tex_coord = {std::clamp(v->tex_coord.x, 0.0f, 1.0f),
                        std::clamp(v->tex_coord.y, 0.0f, 1.0f)};
    const int last = b + count - 1;
    for (int i = 0; i + 2 < count; ++i)
        indices_.insert(indices_.end(), {b + i, b + i + 1, last});
    stats_.triangles += count - 2;
}

void Painter::use(SDL_Texture* texture) {
    if (texture == batchTexture_) return;
    flush();
    batchTexture_ = texture;
}

// Quads are split along the 1-3 diagonal: SDL 2.26's software renderer takes a quad split along
// 0-2 for a plain rectangle copy and crashes on one drawn near 1:1 across a large target.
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
