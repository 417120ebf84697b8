#include "game/audio/Soundsss.h"

namespace park {

engine::Ref<Soundsss> Soundsss::instance;

} // namespace park
