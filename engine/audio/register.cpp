/*
 * Adds the audio component type, AudioSource, to the Registry.
 */
#include "engine/audio/register.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"

namespace engine {

void registerAudioTypes() {
    Registry::add<AudioSource>();
}

} // namespace engine
