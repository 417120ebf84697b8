/*
 * Finds the key of a track in effect at a given time and blends from it toward the next, and gives
 * each property the name that clip files use for it.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

std::size_t AnimationTrack::keyIndexAt(float time) const {
    // Finds the first key later than the time and steps back one: with keys at 0, 1 and 2, time 1
    // gives index 1. Of keys sharing a time, the last is in effect.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    return after == keys.begin() ? 0 : static_cast<std::size_t>(after - keys.begin()) - 1;
}

vec3 AnimationTrack::valueAt(float time) const {
    const std::size_t i = keyIndexAt(time);
    const Keyframe& from = keys[i];
    if (from.step || i + 1 >= keys.size() || time <= from.time) return from.value;
    const Keyframe& to = keys[i + 1];
    const float span = to.time - from.time;
    if (span <= 0.0f) return to.value;
    // Keys at 1 and 3 sampled at 1.5 give a weight of 0.25.
    return glm::mix(from.value, to.value, (time - from.time) / span);
}

const char* toString(TrackProperty property) {
    switch (property) {
    case TrackProperty::Position:
        return "position";
    case TrackProperty::Rotation:
        return "rotation";
    case TrackProperty::Scale:
        return "scale";
    case TrackProperty::Active:
        return "active";
    case TrackProperty::Sprite:
        return "sprite";
    case TrackProperty::SortingOrder:
        return "sortingOrder";
    }
    return "?";
}

} // namespace engine
