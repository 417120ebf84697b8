#pragma once

#include "engine/core/Math.h"

namespace engine {

// One live particle of a ParticleSystem, in world space.
struct Particle {
    vec3 position{0.0f};
    vec3 velocity{0.0f}; // world units per second
    float size = 1.0f;   // world units across
    vec4 color{1.0f};
    float age = 0.0f;      // seconds since it was emitted
    float lifetime = 1.0f; // seconds it lives
};

} // namespace engine
