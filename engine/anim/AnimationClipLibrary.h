#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

// The loaded animation clips by name; animators and simple animations look their clips up
// here when a state starts. Loading a clip under a name already taken replaces it; players
// that run the old one keep it until they start a state again. Emptied by statics::resetAll,
// so content is loaded after the reset.
class AnimationClipLibrary {
public:
    // Each returns the clip it added, or none when the text gave no clip (errors are logged).
    static ClipPtr loadFile(const std::filesystem::path& file);
    static ClipPtr loadString(std::string_view text, std::string_view source = "text");
    static ClipPtr add(ClipPtr clip);
    // Every *.json file of a folder, in name order; how many clips were added.
    static int loadFolder(const std::filesystem::path& folder);

    static ClipPtr find(std::string_view name);
    static bool contains(std::string_view name) { return find(name) != nullptr; }
    static std::vector<std::string> names();
    static void clear();
};

} // namespace engine
