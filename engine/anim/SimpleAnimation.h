#pragma once

#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip on its object and the objects under it, from the start each time it is
// enabled (unless told not to). Tracks and events work as in an Animator.
class SimpleAnimation final : public Behaviour, public AnimationSystem::Player {
    ENGINE_COMPONENT(SimpleAnimation, Behaviour)

    std::string clip; // by name, from the AnimationClipLibrary
    bool playOnEnable = true;

    // From the beginning, also when it is playing already. An unknown clip logs an error.
    void play();
    // Leaves the pose where it is.
    void stop() { playing_ = false; }
    // Playing and not at the end of a clip that does not loop.
    bool isPlaying() const { return playing_ && !player_.finished(); }

    void onEnable() override;
    void advanceAnimation(float dt) override;

    template <class V>
    static void describe(V& v) {
        v("clip", &SimpleAnimation::clip, AssetKind::AnimationClip);
        v("playOnEnable", &SimpleAnimation::playOnEnable);
    }

private:
    ClipPlayer player_;
    bool playing_ = false;
    bool registered_ = false;
};

} // namespace engine
