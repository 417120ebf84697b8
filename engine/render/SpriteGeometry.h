#pragma once

#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Sprite.h"

namespace engine {

// A rectangle of a sprite's picture placed in a local frame: `uvMin` is the uv at the `min`
// corner (bottom left), `uvMax` at the `max` corner (top right).
struct LocalQuad {
    vec2 min;
    vec2 max;
    vec2 uvMin;
    vec2 uvMax;
};

// An axis-aligned rectangle in a local frame.
struct LocalRect {
    vec2 min;
    vec2 max;
};

// How a sprite covers a rectangle, as quads in the rectangle's frame. World sprites use it with
// local units (unitsPerPixel = 1 / pixelsPerUnit); UI images with canvas units.
class SpriteGeometry {
public:
    // More centre tiles than this in one tiled draw stretch the centre instead.
    static constexpr int kMaxTiles = 1024;

    // The whole picture over the rectangle.
    static void simple(vec2 min, vec2 max, std::vector<LocalQuad>& out);
    // Nine parts: the corners keep their size, the edges stretch along, the centre both ways.
    // Borders wider than the rectangle shrink in proportion. Empty parts are left out.
    static void sliced(const Sprite& sprite, vec2 min, vec2 max, float unitsPerPixel,
                       std::vector<LocalQuad>& out);
    // Like sliced, but the centre repeats at its own size from the bottom left, the last column
    // and row cut short. Given `visible`, only the tiles that touch it are made, so a floor a
    // million units wide costs what the screen shows. False (with a stretched centre) when
    // more than kMaxTiles would be made.
    static bool tiled(const Sprite& sprite, vec2 min, vec2 max, float unitsPerPixel,
                      std::vector<LocalQuad>& out, const LocalRect* visible = nullptr);
    // The box, in the local frame of `toWorld` mirrored by `flip`, that covers the world
    // rectangle [viewMin, viewMax] on the z = 0 plane as the orthographic camera sees it
    // (along z). None when the frame is flat in the camera's eyes or not finite.
    static std::optional<LocalRect> visibleRect(const glm::mat4& toWorld, vec2 flip, vec2 viewMin,
                                                vec2 viewMax);

    // Four vertices per quad through `toWorld` (x and y of the result); `flip` (±1 per axis)
    // mirrors the local frame about its origin first.
    static void appendVertices(const std::vector<LocalQuad>& quads, const glm::mat4& toWorld,
                               vec2 flip, vec4 color, std::vector<DrawVertex>& out);
    // The world box of a local rectangle's four corners.
    static Bounds bounds(vec2 min, vec2 max, const glm::mat4& toWorld);
};

} // namespace engine
