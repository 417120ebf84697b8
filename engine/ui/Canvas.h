#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

// Which side of the reference resolution keeps its size in canvas units on another screen.
enum class CanvasMatch { Width, Height };

// The root of a screen-space UI: its objects are drawn over the scene, in canvas units that
// scale with the screen. The canvas spans the whole screen with canvas unit (0, 0) at its
// centre; its own transform is not used. Canvases draw by sort order (higher in front), then in
// hierarchy order.
class Canvas final : public Behaviour {
    ENGINE_COMPONENT(Canvas, Behaviour)

    vec2 referenceResolution{1920.0f, 1080.0f};
    // Width: the reference width fills the screen's width, so a narrower screen gets a taller
    // canvas. Height: likewise for the height.
    CanvasMatch match = CanvasMatch::Width;
    int sortOrder = 0;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The screen in canvas units.
    vec2 size() const;
    // A point in canvas units (origin at the centre) to screen pixels.
    vec2 toScreen(vec2 canvasPoint) const;

    void onCreate() override;

    template <class V>
    static void describe(V& v) {
        v("referenceResolution", &Canvas::referenceResolution);
        v("match", &Canvas::match);
        v("sortOrder", &Canvas::sortOrder, ranges::sortingOrder);
    }
};

} // namespace engine::ui

ENGINE_ENUM_NAMES(engine::ui::CanvasMatch, "Width", "Height")
