#include "game/audio/Soundsss.h"

namespace park {} // namespace park
