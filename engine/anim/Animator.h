#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one of its clips at a time on its object and the objects under it. Each clip is a
// state named after it; the first is the default state, which starts the first time the
// animator is enabled. Disabling it (or deactivating its object) freezes the pose where it
// is; enabling it again resumes from there. Advanced by the AnimationSystem in game time.
class Animator final : public Behaviour, public AnimationSystem::Player {
    ENGINE_COMPONENT(Animator, Behaviour)

    // Multiplies the clip's pace; 0 (or less) freezes it.
    float speed = 1.0f;

    // The clip names, in order; the first is the default state.
    const std::vector<std::string>& clips() const { return clips_; }
    // Takes effect for the next state started; the one playing goes on.
    void setClips(std::vector<std::string> names) { clips_ = std::move(names); }

    // Switches to a state by its clip name, from its start; the state already playing goes on
    // (a finished one starts again). A name that is not one of its clips, or whose clip is not
    // loaded, logs an error and changes nothing.
    void play(std::string_view state);
    // Starts a state at a point of its clip (0 to 1), even if it is the current one.
    void play(std::string_view state, float normalizedTime);
    // Writes the current state's pose at time 0 at once and plays it again from there (the
    // default state's when none has started yet).
    void resetToFirstPose();

    const std::string& currentState() const { return state_; }
    // How far the current state is through its clip, 0 to 1.
    float normalizedTime() const { return player_.normalizedTime(); }
    // A state is running and has not reached the end of a clip that does not loop.
    bool isPlaying() const { return player_.clip() && !player_.finished(); }

    void onEnable() override;
    void advanceAnimation(float dt) override;

    template <class V>
    static void describe(V& v) {
        v("clips", &Animator::clips_, AssetKind::AnimationClip);
        v("speed", &Animator::speed);
    }

private:
    bool startState(std::string_view state, float normalizedTime);

    std::vector<std::string> clips_;
    std::string state_;
    ClipPlayer player_;
    bool registered_ = false;
};

} // namespace engine
