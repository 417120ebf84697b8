#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic view of the z = 0 plane, looking along +z from in front of it (the usual
// camera sits at z = -10): larger z is farther and drawn first. The view, centred on the
// camera's x and y (its rotation is ignored), is orthographicSize * 2 high and aspect times as
// wide, and fills the whole screen: a fixed aspect unlike the screen's is stretched to it.
// Screen pixels have their origin at the bottom left, y up; the size comes from engine::Screen.
class Camera : public Behaviour {
    ENGINE_COMPONENT(Camera, Behaviour)

    struct ViewRect {
        vec2 min;
        vec2 max;
        vec2 size() const { return max - min; }
        vec2 center() const { return (min + max) * 0.5f; }
    };

    float orthographicSize = 5.0f; // half the view height, in world units
    vec4 background{0.0f, 0.0f, 0.0f, 1.0f};

    // Width over height of the view: the fixed value, or the screen's.
    float aspect() const;
    // A fixed aspect (3:2 is 1.5); 0 or less follows the screen again.
    void setAspect(float widthOverHeight);
    bool hasFixedAspect() const { return fixedAspect_ > 0.0f; }

    // The camera on the active object named "Main Camera" or tagged "MainCamera", else the
    // enabled camera that was enabled first; none without one.
    static Camera* main();

    vec2 screenSize() const;
    ViewRect viewRect() const;
    // The world point under a screen pixel, on the z = 0 plane.
    vec3 screenToWorld(vec2 screenPx) const;
    // The screen pixel showing a world point (its z does not matter).
    vec2 worldToScreen(vec3 world) const;

    void onEnable() override;
    void onDisable() override;
    void onSettingsApplied() override { setAspect(fixedAspect_); }

    template <class V>
    static void describe(V& v) {
        v("orthographicSize", &Camera::orthographicSize);
        v("aspect", &Camera::fixedAspect_);
        v("background", &Camera::background);
    }

private:
    float fixedAspect_ = 0.0f;
};

} // namespace engine
