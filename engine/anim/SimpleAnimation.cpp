/*
 * Joins the world's AnimationSystem on the first enable; from then on advanceAnimation passes time
 * to the ClipPlayer while playing_ is set.
 */
#include "engine/anim/SimpleAnimation.h"

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void SimpleAnimation::onEnable() {
    // registered_ is never reset, so enabling again does not add this component twice.
    if (!registered_) {
        registered_ = true;
        world().module<AnimationSystem>().add(*this, *this);
    }
    if (playOnEnable) play();
}

void SimpleAnimation::play() {
    ClipPtr found = AnimationClipLibrary::find(clip);
    if (!found) {
        log::error("simple animation on \"{}\": the animation clip \"{}\" is not loaded",
                   object().path(), clip);
        // A clip that was already playing carries on.
        return;
    }
    player_.start(std::move(found), 0.0f);
    playing_ = true;
}

void SimpleAnimation::advanceAnimation(float dt) {
    if (playing_) player_.advance(dt, object());
}

} // namespace engine
