#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The known sounds by name. A list reads as JSON (comments allowed), either a list or
// { "clips": [...] } of { "name": "pop", "file": "sounds/pop.wav", "length": 0.4 } ("length"
// optional). Faulty entries are logged naming the source and the entry, and left out. A name
// added again replaces the clip. Emptied by statics::resetAll.
class AudioClipLibrary {
public:
    static void add(AudioClip clip);
    // How many clips were added.
    static int loadString(std::string_view text, std::string_view source = "text");
    static int loadFile(const std::filesystem::path& file);

    // None when there is no clip of that name.
    static const AudioClip* find(std::string_view name);
    static std::vector<std::string> names();
    static void clear();
};

} // namespace engine
