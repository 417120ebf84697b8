/*
 * Maps state names to loaded clips and leaves time, pose and events to its ClipPlayer. Starting a
 * state goes through startState, which checks the name and the clip before it changes anything.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Animator::onEnable() {
    if (!registered_) {
        registered_ = true;
        world().module<AnimationSystem>().add(*this, *this);
    }
    // An empty state_ means nothing has started yet, so a state played before the first enable is
    // kept.
    if (state_.empty() && !clips_.empty()) startState(clips_.front(), 0.0f);
}

void Animator::advanceAnimation(float dt) {
    // A speed of 0 still advances by 0 seconds, which lets a newly started pass write its pose and
    // fire its starting events.
    player_.advance(dt * std::max(speed, 0.0f), object());
}

void Animator::play(std::string_view state) {
    if (state == state_ && isPlaying()) return;
    startState(state, 0.0f);
}

void Animator::play(std::string_view state, float normalizedTime) {
    startState(state, normalizedTime);
}

void Animator::resetToFirstPose() {
    if (!player_.clip()) {
        if (clips_.empty() || !startState(clips_.front(), 0.0f)) return;
    } else {
        player_.start(player_.clip(), 0.0f);
    }
    player_.applyPose(object());
}

bool Animator::startState(std::string_view state, float normalizedTime) {
    if (std::find(clips_.begin(), clips_.end(), state) == clips_.end()) {
        log::error("animator on \"{}\": no state \"{}\" among its clips [{}]", object().path(),
                   state, fmt::join(clips_, ", "));
        return false;
    }
    ClipPtr clip = AnimationClipLibrary::find(state);
    if (!clip) {
        log::error("animator on \"{}\": the animation clip \"{}\" is not loaded", object().path(),
                   state);
        return false;
    }
    // For example, 0.25 of a 2 second clip starts at 0.5 seconds.
    const float at = std::clamp(normalizedTime, 0.0f, 1.0f) * clip->length;
    state_ = std::string(state);
    player_.start(std::move(clip), at);
    return true;
}

} // namespace engine
