#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Where a number setting may lie, both ends included. Scene files outside it are refused at
// load; code that sets such a value at run time is clamped to it.
struct Range {
    double lo = 0.0;
    double hi = 0.0;

    bool holds(double v) const { return v >= lo && v <= hi; } // NaN is outside
    double clamp(double v) const { return std::isnan(v) ? lo : std::clamp(v, lo, hi); }
};

// The usual ranges. World units stay within what the physics handles: coordinates within
// ±1e5 and sizes from 1e-3 (below its slop a shape has no inside).
namespace ranges {
inline constexpr Range size{1e-3, 1e4};             // a collider's size or radius
inline constexpr Range extent{0.0, 1e4};            // a drawn size or distance, 0 allowed
inline constexpr Range position{-1e5, 1e5};         // an offset or point in world units
inline constexpr Range speed{-1e5, 1e5};            // world units per second (or per second²)
inline constexpr Range scale{-1e3, 1e3};            // a factor
inline constexpr Range ratio{0.0, 1e3};             // friction, damping and the like
inline constexpr Range mass{1e-3, 1e6};             // kilograms against ordinary bodies
inline constexpr Range force{0.0, 1e9};             // a motor's torque or force
inline constexpr Range count{0.0, 1e4};             // things made at once: particles, a burst
inline constexpr Range rate{0.0, 1e5};              // things made per second
inline constexpr Range iterations{0.0, 1e3};        // passes of a solver per frame
inline constexpr Range duration{0.0, 1e5};          // seconds
inline constexpr Range angle{-1e5, 1e5};            // degrees
inline constexpr Range fontSize{0.0, 1e4};          // canvas units
inline constexpr Range sortingOrder{-32767, 32767}; // the layers' short range; +1 stays safe
} // namespace ranges

} // namespace engine
