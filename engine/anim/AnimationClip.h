#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// What a track animates on its target object.
enum class TrackProperty {
    Position,    // local, vec3 (or x and y alone)
    Rotation,    // local Euler degrees, vec3; a single number turns about z alone (x, y are 0)
    Scale,       // local, vec3 (or x and y alone)
    Active,      // the object's own active flag; always step
    Sprite,      // the sprite name of its renderers; always step
    SortingOrder // the sorting order of its renderers; always step
};

struct Keyframe {
    float time = 0.0f; // seconds from the clip's start
    // Position, rotation and scale use all three; active (0 or 1) and sorting order use x.
    vec3 value{0.0f};
    std::string sprite;
    // Holds this value until the next key instead of blending toward it.
    bool step = false;
};

struct AnimationTrack {
    std::string path;      // "" is the animated object itself, "A/B" a descendant by names
    std::size_t index = 0; // its place among the tracks of the clip's file, for messages
    TrackProperty property = TrackProperty::Position;
    // Position and scale keys of two numbers leave z as the object has it.
    bool setsZ = true;
    std::vector<Keyframe> keys; // in time order, never empty

    // The index of the key in effect at `time`: the last one at or before it (0 before the first).
    std::size_t keyIndexAt(float time) const;
    // The blended value at `time`; the first key's value before it, the last one's after it.
    vec3 valueAt(float time) const;
};

using AnimationEventArgument = std::variant<std::monostate, int, float, std::string>;

struct AnimationEvent {
    float time = 0.0f;
    std::string method;
    AnimationEventArgument argument;
};

// Keyframe tracks and events over `length` seconds, read from a clip file (AnimationClipReader)
// and shared by name through the AnimationClipLibrary. Immutable once loaded.
struct AnimationClip {
    std::string name;
    std::string source; // the file (or text) it was read from, for messages
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events; // in time order
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

const char* toString(TrackProperty property);

} // namespace engine
