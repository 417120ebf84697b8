#include "engine/render/SpriteGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// The four cut lines of one axis and the matching fractions of the picture.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> fraction;
};

// One axis of the rectangle [from, to], with the picture's borders on this axis in pixels and
// its extent in pixels.
Cuts cuts(float from, float to, float lowBorder, float highBorder, float pixels,
          float unitsPerPixel) {
    float a = lowBorder * unitsPerPixel;
    float b = highBorder * unitsPerPixel;
    const float length = to - from;
    if (a + b > length && a + b > 0.0f) {
        const float k = std::max(length, 0.0f) / (a + b);
        a *= k;
        b *= k;
    }
    return {{from, from + a, to - b, to},
            {0.0f, lowBorder / pixels, 1.0f - highBorder / pixels, 1.0f}};
}

// Picture fractions run up the sprite; v runs down the image.
vec2 uvAt(float fx, float fy) {
    return {fx, 1.0f - fy};
}

void part(const Cuts& x, const Cuts& y, int i, int j, std::vector<LocalQuad>& out) {
    if (x.at[i + 1] - x.at[i] <= 0.0f || y.at[j + 1] - y.at[j] <= 0.0f) return;
    out.push_back({{x.at[i], y.at[j]},
                   {x.at[i + 1], y.at[j + 1]},
                   uvAt(x.fraction[i], y.fraction[j]),
                   uvAt(x.fraction[i + 1], y.fraction[j + 1])});
}

// Whole tiles along one axis, as a double: a hair over a whole number is float noise, not
// another tile. Capped far below where a long long would overflow.
double tileCount(float length, float tile) {
    const double n = std::ceil(static_cast<double>(length) / tile - 1e-4);
    return n > 1.0 ? std::min(n, 1e15) : 1.0; // NaN too
}

// The tiles [first, last) of one axis that touch [from, to] of the visible box.
struct TileSpan {
    long long first;
    long long last;
    long long count() const { return std::max(last - first, 0LL); }
};

TileSpan span(double count, float start, float tile, const float* visibleFrom,
              const float* visibleTo) {
    if (!visibleFrom) return {0, static_cast<long long>(count)};
    const double first = std::floor((static_cast<double>(*visibleFrom) - start) / tile);
    const double last = std::ceil((static_cast<double>(*visibleTo) - start) / tile);
    // Written so that NaN lands on 0, never in the cast.
    auto index = [count](double v) {
        return static_cast<long long>(v > 0.0 ? std::min(v, count) : 0.0);
    };
    return {index(first), index(last)};
}

} // namespace

void SpriteGeometry::simple(vec2 min, vec2 max, std::vector<LocalQuad>& out) {
    out.push_back({min, max, uvAt(0, 0), uvAt(1, 1)});
}

void SpriteGeometry::sliced(const Sprite& s, vec2 min, vec2 max, float unitsPerPixel,
                            std::vector<LocalQuad>& out) {
    const vec2 px = s.pixelSize();
    const Cuts x = cuts(min.x, max.x, s.border.x, s.border.z, px.x, unitsPerPixel);
    const Cuts y = cuts(min.y, max.y, s.border.y, s.border.w, px.y, unitsPerPixel);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            part(x, y, i, j, out);
}

bool SpriteGeometry::tiled(const Sprite& s, vec2 min, vec2 max, float unitsPerPixel,
                           std::vector<LocalQuad>& out, const LocalRect* visible) {
    const vec2 px = s.pixelSize();
    const Cuts x = cuts(min.x, max.x, s.border.x, s.border.z, px.x, unitsPerPixel);
    const Cuts y = cuts(min.y, max.y, s.border.y, s.border.w, px.y, unitsPerPixel);
    const vec2 tile =
        vec2(px.x - s.border.x - s.border.z, px.y - s.border.y - s.border.w) * unitsPerPixel;
    const vec2 area{x.at[2] - x.at[1], y.at[2] - y.at[1]};
    bool fits = true;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i != 1 || j != 1) {
                part(x, y, i, j, out);
                continue;
            }
            if (area.x <= 0.0f || area.y <= 0.0f) continue;
            if (tile.x <= 0.0f || tile.y <= 0.0f) {
                part(x, y, i, j, out);
                continue;
            }
            const TileSpan sx =
                span(tileCount(area.x, tile.x), x.at[1], tile.x,
                     visible ? &visible->min.x : nullptr, visible ? &visible->max.x : nullptr);
            const TileSpan sy =
                span(tileCount(area.y, tile.y), y.at[1], tile.y,
                     visible ? &visible->min.y : nullptr, visible ? &visible->max.y : nullptr);
            if (sx.count() == 0 || sy.count() == 0) continue;
            if (static_cast<double>(sx.count()) * static_cast<double>(sy.count()) > kMaxTiles) {
                fits = false;
                part(x, y, i, j, out);
                continue;
            }
            for (long long ty = sy.first; ty < sy.last; ++ty)
                for (long long tx = sx.first; tx < sx.last; ++tx) {
                    // Far tiles of a huge floor are placed in double, not by adding floats.
                    const vec2 lo{static_cast<float>(x.at[1] + static_cast<double>(tx) * tile.x),
                                  static_cast<float>(y.at[1] + static_cast<double>(ty) * tile.y)};
                    const vec2 hi = glm::min(lo + tile, vec2(x.at[2], y.at[2]));
                    const vec2 cut = (hi - lo) / tile; // 1 for a whole tile
                    const float fx = x.fraction[1] + cut.x * (x.fraction[2] - x.fraction[1]);
                    const float fy = y.fraction[1] + cut.y * (y.fraction[2] - y.fraction[1]);
                    out.push_back({lo, hi, uvAt(x.fraction[1], y.fraction[1]), uvAt(fx, fy)});
                }
        }
    return fits;
}

void SpriteGeometry::appendVertices(const std::vector<LocalQuad>& quads, const glm::mat4& toWorld,
                                    vec2 flip, vec4 color, std::vector<DrawVertex>& out) {
    out.reserve(out.size() + quads.size() * 4);
    // Local points lie on z = 0, so only the x, y and translation columns matter.
    const vec2 ax = vec2(toWorld[0]) * flip.x;
    const vec2 ay = vec2(toWorld[1]) * flip.y;
    const vec2 origin = vec2(toWorld[3]);
    auto put = [&](vec2 p, vec2 uv) { out.push_back({origin + ax * p.x + ay * p.y, uv, color}); };
    for (const LocalQuad& q : quads) {
        put(q.min, q.uvMin);
        put({q.max.x, q.min.y}, {q.uvMax.x, q.uvMin.y});
        put(q.max, q.uvMax);
        put({q.min.x, q.max.y}, {q.uvMin.x, q.uvMax.y});
    }
}

std::optional<LocalRect> SpriteGeometry::visibleRect(const glm::mat4& toWorld, vec2 flip,
                                                     vec2 viewMin, vec2 viewMax) {
    // The camera looks along z, so the local plane reaches the view through x and y alone.
    const glm::dvec2 ax = glm::dvec2(vec2(toWorld[0])) * static_cast<double>(flip.x);
    const glm::dvec2 ay = glm::dvec2(vec2(toWorld[1])) * static_cast<double>(flip.y);
    const glm::dvec2 origin{vec2(toWorld[3])};
    const double det = ax.x * ay.y - ax.y * ay.x;
    const double scale = std::max(glm::length(ax), glm::length(ay));
    if (!std::isfinite(det) || !std::isfinite(origin.x) || !std::isfinite(origin.y) ||
        std::abs(det) <= 1e-12 * scale * scale)
        return std::nullopt;
    glm::dvec2 lo(std::numeric_limits<double>::infinity());
    glm::dvec2 hi(-std::numeric_limits<double>::infinity());
    for (vec2 corner : {viewMin, vec2(viewMax.x, viewMin.y), viewMax, vec2(viewMin.x, viewMax.y)}) {
        const glm::dvec2 d = glm::dvec2(corner) - origin;
        const glm::dvec2 p{(d.x * ay.y - d.y * ay.x) / det, (ax.x * d.y - ax.y * d.x) / det};
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const auto clampToFloat = [](double v) {
        constexpr double limit = 1e30;
        return static_cast<float>(std::clamp(v, -limit, limit));
    };
    return LocalRect{{clampToFloat(lo.x), clampToFloat(lo.y)},
                     {clampToFloat(hi.x), clampToFloat(hi.y)}};
}

Bounds SpriteGeometry::bounds(vec2 min, vec2 max, const glm::mat4& toWorld) {
    Bounds b;
    for (vec2 p : {min, vec2(max.x, min.y), max, vec2(min.x, max.y)})
        b.encapsulate(vec3(toWorld * vec4(p, 0.0f, 1.0f)));
    return b;
}

} // namespace engine
