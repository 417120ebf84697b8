#include "game/audio/AudioSounds.h"

namespace park {} // namespace park
