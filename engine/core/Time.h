#pragma once

#include <cstdint>

namespace engine {

// The clock of the running world. Game time is real time times the scale; a scale of 0 stops
// game time, game-time waits, delayed calls, physics and tweens, but not real-time waits.
struct Clock {
    double now = 0.0;         // game seconds since the world started
    double unscaledNow = 0.0; // real seconds since the world started
    float delta = 0.0f;       // game seconds of this frame (0.02 inside a physics step)
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    std::uint64_t frame = 0; // frames stepped so far
    bool inPhysicsStep = false;
};

// Read access for game code to the current world's clock.
class Time {
public:
    // One physics step: fixed so that a simulation repeats exactly.
    static constexpr float kPhysicsStep = 0.02f;
    // At most this much game time is simulated by physics in one frame; the rest is dropped so
    // that a slow frame cannot snowball.
    static constexpr float kMaxPhysicsPerFrame = 1.0f / 3.0f;
    // Comparisons of times allow for the float steps of a frame (six 1/60 s frames are 0.1 s).
    static constexpr double kTolerance = 1e-6;

    static float delta();
    static float unscaledDelta();
    static double now();
    static double unscaledNow();
    static std::uint64_t frame();
    static float scale();
    static void setScale(float scale);
};

} // namespace engine
