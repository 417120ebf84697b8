#include "engine/audio/AudioClipLibrary.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Content.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/Targets.h"

namespace park::fuzz {

int sprites(const std::uint8_t* data, std::size_t size) {
    world();
    engine::SpriteAtlas atlas;
    static_cast<void>(atlas.load(text(data, size), "fuzz sprites"));
    return 0;
}

// The sound library is class-wide: the content's sounds are put back after every input.
int sounds(const std::uint8_t* data, std::size_t size) {
    world();
    static_cast<void>(engine::AudioClipLibrary::loadString(text(data, size), "fuzz sounds"));
    engine::AudioClipLibrary::clear();
    engine::AudioClipLibrary::loadFile(engine::Content::root() / "sounds.json");
    return 0;
}

} // namespace park::fuzz
