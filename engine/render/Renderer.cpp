/*
 * Resolves a renderer's sorting layer name to a rank, falling back to "Default" for an unknown
 * name. The name is looked up on each call, so a change to the layer list takes effect without
 * touching the renderer.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {
const std::string kDefaultLayer = "Default";
}

void Renderer::setSortingLayer(std::string_view layer) {
    sortingLayer_ = std::string(layer);
    // Called only so that a missing layer is reported at once.
    if (isAttached()) sortingRank();
}

const std::string& Renderer::drawingLayer() const {
    if (SortingLayers::exists(sortingLayer_)) return sortingLayer_;
    // An unattached renderer is not marked as reported, so the message still comes once it is
    // enabled.
    if (isAttached() && reportedLayer_ != sortingLayer_) {
        reportedLayer_ = sortingLayer_;
        log::error("{} on \"{}\": sorting layer \"{}\" does not exist; drawn in \"Default\"",
                   typeInfo().name, object().path(), sortingLayer_);
    }
    return kDefaultLayer;
}

int Renderer::sortingRank() const {
    return SortingLayers::rank(drawingLayer());
}

void Renderer::onEnable() {
    world().module<DrawList>();
    sortingRank();
}

} // namespace engine
