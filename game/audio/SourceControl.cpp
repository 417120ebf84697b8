/*
 * Helpers for looping sources: one sets a source up on an object, the other ends its sound.
 */
#include "game/audio/SourceControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

namespace park {

engine::AudioSource& addLoopingSource(engine::SceneObject& owner, float volume) {
    // The added source may not be the one returned, so it is silenced at start separately.
    owner.addComponent<engine::AudioSource>().playOnStart = false;
    engine::AudioSource& first = *owner.getComponent<engine::AudioSource>();
    first.playOnStart = false;
    first.loop = true;
    first.setVolume(volume);
    return first;
}

void stopAndClear(engine::AudioSource* source) {
    if (!source) return;
    source->stop();
    source->clip.clear();
}

} // namespace park
