#include "engine/anim/AnimationClipReader.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/Targets.h"

namespace park::fuzz {

// The reader alone: the clip library keeps the content's clips that the scene targets resolve.
int clip(const std::uint8_t* data, std::size_t size) {
    world();
    static_cast<void>(engine::AnimationClipReader::read(text(data, size), "fuzz clip"));
    return 0;
}

} // namespace park::fuzz
