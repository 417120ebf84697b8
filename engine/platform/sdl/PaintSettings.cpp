/*
 * Holds the painter's art folder and font choice in one process-wide record, which the static
 * accessors read and write. The font is looked up afresh on each call.
 */
#include "engine/platform/sdl/PaintSettings.h"

#include <cstdlib>

namespace engine::sdl {
namespace {

struct Settings {
    std::filesystem::path art;
    std::string font;
};

Settings& settings() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static Settings s;
    return s;
}

// Debian's fonts-dejavu-core; the bold face reads better at a child's distance.
constexpr const char* kFontCandidates[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

} // namespace

const std::filesystem::path& PaintSettings::artFolder() {
    return settings().art;
}

void PaintSettings::setArtFolder(std::filesystem::path folder) {
    settings().art = std::move(folder);
}

std::string PaintSettings::fontFile() {
    if (!settings().font.empty()) return settings().font;
    // A variable set to nothing counts as unset.
    if (const char* env = std::getenv("PARKPLAY_FONT"); env && *env) return env;
    // With an error code, a path that cannot be examined is passed over instead of throwing.
    std::error_code ec;
    for (const char* candidate : kFontCandidates)
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    return {};
}

void PaintSettings::setFontFile(std::string file) {
    settings().font = std::move(file);
}

} // namespace engine::sdl
