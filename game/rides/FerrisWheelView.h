#pragma once

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace park::ferriswheel {

// The wheel and the camera move between the boarding view and the ride view under a fade.
inline constexpr engine::vec3 kRideCamera{9.78f, 0.0f, -10.0f};
inline constexpr engine::vec3 kBoardingCamera{0.0f, 0.0f, -10.0f};

engine::SceneObject* wheel(const engine::World& world);
// Scales the wheel in 2 s and lifts it to world y in 3 s; the handle is the lift's. The wheel
// keeps its own z scale: a flat z would leave it without an inverse for what is put on it.
engine::tween::Handle moveWheel(engine::SceneObject& wheel, engine::vec2 scale, float y);

} // namespace park::ferriswheel
