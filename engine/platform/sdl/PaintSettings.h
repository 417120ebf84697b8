#pragma once

#include <filesystem>
#include <string>

namespace engine::sdl {

// Where the painter finds its files. Set by the app at start-up; a process setting rather than
// game state, so a statics reset leaves it alone.
class PaintSettings {
public:
    // The folder of the built pictures: a sprite's `image` is relative to it.
    static const std::filesystem::path& artFolder();
    static void setArtFolder(std::filesystem::path folder);

    // The text font: the one set here, else $PARKPLAY_FONT, else the first DejaVu Sans found;
    // empty when there is none.
    static std::string fontFile();
    static void setFontFile(std::string file);
};

} // namespace engine::sdl
