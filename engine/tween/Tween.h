#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {
class Component;
class SceneObject;
class Transform;
} // namespace engine

// Animated changes of a transform, a tint or a plain value over a duration. A tween runs in
// game time unless made unscaled, eases out-quad unless told otherwise, takes its start value
// when it first advances (the frame after it is made, or after its delay) and ends exactly on
// its target. Tweens on one target run side by side. A tween whose target is destroyed ends
// silently: no step or completion callback runs.
namespace engine::tween {

enum class RotateMode {
    Shortest, // the shortest way between the two orientations
    Euler,    // each Euler angle moves from its current value to the given one, as written
};

class Handle {
public:
    Handle() = default;
    Handle(std::uint64_t id) : id_(id) {}

    Handle& onComplete(std::function<void()> fn);
    Handle& onStep(std::function<void()> fn);
    Handle& ease(Ease kind);
    Handle& unscaled(bool on = true);
    Handle& delay(float seconds);
    void kill();
    bool isActive() const;
    std::uint64_t id() const { return id_; }

private:
    std::uint64_t id_ = 0;
};

Handle move(Transform& t, vec3 to, float seconds);
Handle localMove(Transform& t, vec3 to, float seconds);
Handle moveX(Transform& t, float x, float seconds);
Handle moveY(Transform& t, float y, float seconds);
Handle localMoveX(Transform& t, float x, float seconds);
Handle localMoveY(Transform& t, float y, float seconds);
// To Euler angles in degrees (world or local).
Handle rotate(Transform& t, vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Handle localRotate(Transform& t, vec3 degrees, float seconds,
                   RotateMode mode = RotateMode::Shortest);
// Adds `degrees` about a local axis to the local rotation (whole turns and more allowed).
Handle rotateAround(Transform& t, vec3 axis, float degrees, float seconds);
Handle scale(Transform& t, vec3 to, float seconds);
Handle scaleX(Transform& t, float x, float seconds);
Handle scaleY(Transform& t, float y, float seconds);
// The tint of a sprite, image or text (any component that is Colored).
Handle color(Component& colored, vec4 to, float seconds);
// A number from `from` to `to`, handed to `apply` at every step; bound to `owner`.
Handle value(SceneObject& owner, float from, float to, float seconds,
             std::function<void(float)> apply);

// Every tween of a target: the tweens of its object and of any of that object's components.
void pause(const SceneObject& target);
void resume(const SceneObject& target);
void kill(const SceneObject& target);
bool isTweening(const SceneObject& target);
void pause(const Component& target);
void resume(const Component& target);
void kill(const Component& target);
bool isTweening(const Component& target);

} // namespace engine::tween
