#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A polyline of constant screen-facing width (world units, not scaled by the transform) whose
// width and colour run from the start values at the first point to the end values at the last,
// by length along the line. Corners are mitred (mitres limited to a few widths). Untextured.
class LineRenderer : public Renderer {
    ENGINE_COMPONENT(LineRenderer, Renderer)

    // In world units, or in the object's local frame when useWorldSpace is off.
    std::vector<vec3> points;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    vec4 startColor{1.0f};
    vec4 endColor{1.0f};

    std::vector<vec3> worldPoints() const;
    Bounds bounds() const override;
    bool fillDrawItem(DrawItem& item) const override;

    template <class V>
    static void describe(V& v) {
        v("points", &LineRenderer::points);
        v("useWorldSpace", &LineRenderer::useWorldSpace);
        v("startWidth", &LineRenderer::startWidth);
        v("endWidth", &LineRenderer::endWidth);
        v("startColor", &LineRenderer::startColor);
        v("endColor", &LineRenderer::endColor);
    }
};

} // namespace engine
