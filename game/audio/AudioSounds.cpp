#include "game/audio/AudioSounds.h"

namespace park {

engine::Ref<AudioSounds> AudioSounds::instance;

} // namespace park
