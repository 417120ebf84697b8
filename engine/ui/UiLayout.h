#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace engine::ui {

class Canvas;

// Where UI elements are. Every object under a canvas has a frame (an origin and a scale, in
// canvas units from the canvas centre) and a rectangle in that frame; a child's frame sits on
// its anchor point of its parent's rectangle.
class UiLayout {
public:
    struct Placement {
        vec2 origin{0.0f};
        vec2 scale{1.0f};
        vec2 rectMin{0.0f}; // in the frame's units
        vec2 rectMax{0.0f};
        float pixelsPerUnit = 1.0f;

        ScreenRect screenRect() const;
    };

    // The canvas an object is drawn on: the nearest one on it or above it. None outside a canvas.
    static Canvas* canvasOf(const SceneObject& object);
    static Placement ofCanvas(const Canvas& canvas);
    static Placement ofChild(const SceneObject& child, const Placement& parent);
    // Walks up to the canvas; outside a canvas the screen counts as one, at one pixel per unit.
    static Placement placementOf(const SceneObject& object);
    static ScreenRect screenRect(const SceneObject& object) {
        return placementOf(object).screenRect();
    }

    using Visit = std::function<void(SceneObject&, const Canvas&, const Placement&)>;
    // Every active object of every live canvas, back to front: canvases by sort order, then in
    // hierarchy order; within a canvas parents before children, earlier siblings first. An
    // object with a canvas of its own belongs to that canvas only.
    static void walk(const World& world, const Visit& visit);
};

} // namespace engine::ui
