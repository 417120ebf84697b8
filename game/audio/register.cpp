#include "game/register.h"
#include "engine/core/Registry.h"
#include "game/audio/AudioSounds.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Soundsss.h"

namespace park {

void registerAudio() {
    using engine::Registry;
    Registry::add<SoundManager>();
    Registry::add<Soundsss>();
    Registry::add<AudioSounds>();
}

} // namespace park
