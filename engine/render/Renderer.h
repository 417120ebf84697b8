#pragma once

#include <string>
#include <string_view>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Renderable.h"
#include "engine/render/DrawItem.h"

namespace engine {

// Base of everything drawn in the world (sprites, sprite meshes, lines): its place in the draw
// order. Enabled renderers on active objects are collected by the DrawList each frame.
class Renderer : public Behaviour, public Renderable {
    ENGINE_COMPONENT(Renderer, Behaviour)

    const std::string& sortingLayer() const override { return sortingLayer_; }
    void setSortingLayer(std::string_view layer) override;
    int sortingOrder() const override { return sortingOrder_; }
    void setSortingOrder(int order) override { sortingOrder_ = order; }

    // The layer drawn in: the named one, or "Default" when it does not exist (reported once
    // per name, naming this object).
    const std::string& drawingLayer() const;
    int sortingRank() const;

    // The axis-aligned world box of what it draws.
    virtual Bounds bounds() const = 0;
    // Puts this frame's geometry (and sprite) into `item`, whose sorting keys are already set;
    // false when there is nothing to draw.
    virtual bool fillDrawItem(DrawItem& item) const = 0;

    void onEnable() override;

    template <class V>
    static void describe(V& v) {
        v("sortingLayer", &Renderer::sortingLayer_);
        v("sortingOrder", &Renderer::sortingOrder_, ranges::sortingOrder);
    }

private:
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
    mutable std::string reportedLayer_;
};

} // namespace engine
