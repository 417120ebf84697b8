#pragma once

// The one place the runtime meets the simulation library; included only by engine/physics.
// The library is built with its assertions on: every call here is fed values it accepts
// (finite numbers, valid polygons, bodies apart), so that a bad setting is logged, never fatal.

#include <cmath>
#include <cstdint>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"
#include "engine/physics/ColliderOutline.h"

namespace engine {

class Collider;
class RigidBody;
class Joint;

namespace physics {

inline b2Vec2 toB2(vec2 v) {
    return {v.x, v.y};
}
inline vec2 toVec(const b2Vec2& v) {
    return {v.x, v.y};
}
inline bool finite(vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline bool finite(float f) {
    return std::isfinite(f);
}

// How far from its body (or, static, from the origin) a shape may reach, in world units; the
// library's floats lose a shape's mass and area beyond it.
inline constexpr float kMaxReach = 1e5f;
bool withinReach(const ColliderOutline& o);

inline Collider* colliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
inline Joint* jointOf(const b2Joint* j) {
    return reinterpret_cast<Joint*>(const_cast<b2Joint*>(j)->GetUserData().pointer);
}

// A transform's place in the plane: its position and the turn of its x axis (radians), which
// is the turn about z for an upright object and stays right for one flipped about y.
struct Pose {
    vec2 position{0.0f};
    float angle = 0.0f;
};
Pose poseOf(const glm::mat4& localToWorld);
// `angle` moved by whole turns to lie within half a turn of `near`, so bodies never jump a turn.
float angleNear(float angle, float near);

// Fills the simulation's shape for an outline; a polygon the library would reject (points too
// close, no area) becomes the circle around it.
struct ShapeBuffer {
    b2PolygonShape polygon;
    b2CircleShape circle;
    const b2Shape* shape(const ColliderOutline& outline);
};

// Whether two shapes overlap or touch, taking polygons as drawn (without the library's thin
// skin around them).
bool touches(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb);

} // namespace physics
} // namespace engine
