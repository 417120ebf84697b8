#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Component;

// World items are in world units and sorted; screen items are in screen pixels (origin bottom
// left, y up) and drawn over the world.
enum class DrawSpace { World, Screen };

struct DrawVertex {
    vec2 position;
    vec2 uv;    // in the sprite's image: (0, 0) its top left, (1, 1) its bottom right
    vec4 color; // the tint, multiplied with the image
};

// One thing for the painter: quads of four vertices each (bottom left, bottom right, top right,
// top left of the quad before any flip), drawn as the triangles 0-1-2 and 0-2-3, with the
// sprite's image, or untextured when `sprite` is empty.
struct DrawItem {
    DrawSpace space = DrawSpace::World;
    std::string sprite;
    std::string image;
    vec4 color{1.0f};
    std::vector<DrawVertex> vertices;

    // Sorting keys. World items: layer rank, then order, then z (larger z, farther from the
    // camera, first), then sequence (hierarchy order). Screen items: order, then sequence.
    std::string layer = "Default";
    int layerRank = 0;
    int order = 0;
    float z = 0.0f;
    std::uint64_t sequence = 0;

    Ref<Component> source; // the renderer it came from, if any

    int quadCount() const { return static_cast<int>(vertices.size() / 4); }
    // The corners of one quad, in vertex order.
    vec2 corner(int quad, int i) const {
        return vertices[static_cast<std::size_t>(quad * 4 + i)].position;
    }
};

} // namespace engine
