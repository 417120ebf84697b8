/*
 * Clips convex polygons of SDL vertices one straight side at a time, working in double and going
 * back to SDL's floats and bytes at the end. `cut` does every clip: clipToRect chains it four
 * times, and splitIntoCells calls it twice per grid line, once for the piece taken off and once
 * for what remains. The corners stay in fixed stack arrays, so the callers' corner limits are what
 * keeps the writes in bounds.
 */
#include "engine/platform/sdl/ViewClip.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// Positions in double: a corner of a huge sprite can lie millions of pixels away, and the cut
// must still land on the right texel.
struct Corner {
    double x, y;
    double u, v;
    double r, g, b, a;
};

Corner toCorner(const SDL_Vertex& v) {
    auto d = [](Uint8 c) { return static_cast<double>(c); };
    return {v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y,
            d(v.color.r), d(v.color.g), d(v.color.b),  d(v.color.a)};
}

// Clamped before the cast, as rounding in the interpolation can step just outside 0 to 255 and a
// byte would wrap. 127.5 becomes 128.
Uint8 channel(double c) {
    return static_cast<Uint8>(std::lround(c < 0.0 ? 0.0 : c > 255.0 ? 255.0 : c));
}

SDL_Vertex toVertex(const Corner& c) {
    return {{static_cast<float>(c.x), static_cast<float>(c.y)},
            {channel(c.r), channel(c.g), channel(c.b), channel(c.a)},
            {static_cast<float>(c.u), static_cast<float>(c.v)}};
}

Corner between(const Corner& p, const Corner& q, double t) {
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {mix(p.x, q.x), mix(p.y, q.y), mix(p.u, q.u), mix(p.v, q.v),
            mix(p.r, q.r), mix(p.g, q.g), mix(p.b, q.b), mix(p.a, q.a)};
}

// One side of the rectangle: keeps the corners with coordinate `axis` on the inner side of
// `bound` (below it when `below`).
int cut(const Corner* in, int count, int axis, double bound, bool below, Corner* out) {
    auto at = [axis](const Corner& c) { return axis == 0 ? c.x : c.y; };
    // A corner exactly on `bound` is inside for both directions, so it goes to both halves of a
    // split.
    auto inside = [&](const Corner& c) { return below ? at(c) <= bound : at(c) >= bound; };
    int n = 0;
    for (int i = 0; i < count; ++i) {
        // For the first corner this wraps to the last one, which closes the polygon.
        const Corner& prev = in[(i + count - 1) % count];
        const Corner& cur = in[i];
        const bool curIn = inside(cur);
        if (curIn != inside(prev)) {
            // One end is inside and the other outside, so the divisor is never zero. From x = -2
            // to x = 6 with bound 0, t is 2 / 8 = 0.25.
            Corner c = between(prev, cur, (bound - at(prev)) / (at(cur) - at(prev)));
            (axis == 0 ? c.x : c.y) = bound; // exactly on the side, whatever the rounding
            out[n++] = c;
        }
        // The crossing goes out before the corner it leads to, which keeps the corners in order
        // around the polygon.
        if (curIn) out[n++] = cur;
    }
    return n;
}

} // namespace

int clipToRect(const SDL_Vertex* in, int count, float width, float height, SDL_Vertex* out) {
    Corner a[kMaxCellCorners];
    Corner b[kMaxCellCorners];
    int n = count;
    for (int i = 0; i < n; ++i)
        a[i] = toCorner(in[i]);
    // The two buffers take turns as source and target, since `cut` reads its input while it
    // writes. After four cuts the result is back in `a`.
    n = cut(a, n, 0, 0.0, false, b);
    n = cut(b, n, 0, width, true, a);
    n = cut(a, n, 1, 0.0, false, b);
    n = cut(b, n, 1, height, true, a);
    for (int i = 0; i < n; ++i)
        out[i] = toVertex(a[i]);
    return n;
}

void splitIntoCells(const SDL_Vertex* in, int count, float cell,
                    const std::function<void(const SDL_Vertex*, int)>& piece) {
    // Written as a negation so that a NaN cell is refused too; with a zero cell the lines would
    // never advance.
    if (count < 3 || !(cell > 0.0f)) return;
    Corner rest[kMaxCellCorners];
    double minX = in[0].position.x, maxX = minX, minY = in[0].position.y, maxY = minY;
    for (int i = 0; i < count; ++i) {
        rest[i] = toCorner(in[i]);
        minX = std::min(minX, rest[i].x);
        maxX = std::max(maxX, rest[i].x);
        minY = std::min(minY, rest[i].y);
        maxY = std::max(maxY, rest[i].y);
    }
    // Each strip and cell is cut off what is left, so both sides of a cut get the same corners.
    int restCount = count;
    // The first line strictly right of minX: with cells of 64, minX = 64 starts at 128 and minX =
    // -10 at 0. The last strip takes the remainder uncut.
    for (double x = (std::floor(minX / cell) + 1) * cell;; x += cell) {
        Corner strip[kMaxCellCorners], left[kMaxCellCorners];
        int stripCount = restCount;
        if (x < maxX) {
            stripCount = cut(rest, restCount, 0, x, true, strip);
            restCount = cut(rest, restCount, 0, x, false, left);
            std::copy(left, left + restCount, rest);
        } else {
            std::copy(rest, rest + restCount, strip);
        }
        // Starts from the whole polygon's minY, not the strip's, so a strip may yield empty parts
        // before its first real one.
        for (double y = (std::floor(minY / cell) + 1) * cell;; y += cell) {
            Corner part[kMaxCellCorners], below[kMaxCellCorners];
            int partCount = stripCount;
            if (y < maxY) {
                partCount = cut(strip, stripCount, 1, y, true, part);
                stripCount = cut(strip, stripCount, 1, y, false, below);
                std::copy(below, below + stripCount, strip);
            } else {
                std::copy(strip, strip + stripCount, part);
            }
            if (partCount >= 3) {
                SDL_Vertex out[kMaxCellCorners];
                for (int i = 0; i < partCount; ++i)
                    out[i] = toVertex(part[i]);
                // The corners live in this loop's stack array, so `piece` must use or copy them
                // before it returns.
                piece(out, partCount);
            }
            if (y >= maxY || stripCount < 3) break;
        }
        if (x >= maxX || restCount < 3) break;
    }
}

} // namespace engine::sdl
