#pragma once

#include <string>
#include <string_view>

namespace engine {

// What every drawn component shares with the rest of the engine: a place in the draw order
// (sorting layer by name, order within the layer) and, for sprite-based ones, a sprite chosen by
// name. Animation tracks and pointer picks work through it without knowing the renderer type.
class Renderable {
public:
    virtual ~Renderable() = default;

    virtual const std::string& sortingLayer() const = 0;
    virtual void setSortingLayer(std::string_view layer) = 0;
    virtual int sortingOrder() const = 0;
    virtual void setSortingOrder(int order) = 0;

    // Renderers without a sprite ignore these.
    virtual bool hasSprite() const { return false; }
    virtual void setSpriteByName(std::string_view /*name*/) {}
};

} // namespace engine
