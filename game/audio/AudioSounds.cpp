/*
 * Tells scene validation that a scene should hold a single AudioSounds.
 */
#include "game/audio/AudioSounds.h"

#include "engine/scene/SceneContract.h"

namespace park {
void AudioSounds::contract(const AudioSounds&, engine::SceneContract& need) {
    need.single<AudioSounds>();
}

} // namespace park
