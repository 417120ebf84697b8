/*
 * Keeps one map from clip name to shared clip for the whole program; the loading functions all
 * store through add, and find and names read from it. Replacing or clearing a clip drops only the
 * map's pointer, so a ClipPtr held elsewhere stays valid.
 */
#include "engine/anim/AnimationClipLibrary.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "engine/anim/AnimationClipReader.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

std::map<std::string, ClipPtr, std::less<>>& clips() {
    // Built on first use, so it is ready even when called during static initialization;
    // std::less<> lets find take a string_view without making a string.
    static std::map<std::string, ClipPtr, std::less<>> byName;
    return byName;
}

[[maybe_unused]] const bool registered =
    (statics::onReset("AnimationClipLibrary", [] { clips().clear(); }), true);

} // namespace

ClipPtr AnimationClipLibrary::loadFile(const std::filesystem::path& file) {
    return add(AnimationClipReader::readFile(file));
}

ClipPtr AnimationClipLibrary::loadString(std::string_view text, std::string_view source) {
    return add(AnimationClipReader::read(text, source));
}

ClipPtr AnimationClipLibrary::add(ClipPtr clip) {
    if (!clip) return nullptr;
    clips()[clip->name] = clip;
    return clip;
}

int AnimationClipLibrary::loadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    if (ec) {
        log::error("animation clips: cannot list {}: {}", folder.string(), ec.message());
        return 0;
    }
    // Directory order is unspecified; sorting makes the last path win whenever two files hold
    // clips of the same name.
    std::sort(files.begin(), files.end());
    int added = 0;
    // Counts clips read, so two files with the same clip name add 2 here but leave one entry.
    for (const auto& f : files)
        if (loadFile(f)) ++added;
    return added;
}

ClipPtr AnimationClipLibrary::find(std::string_view name) {
    const auto it = clips().find(name);
    return it == clips().end() ? nullptr : it->second;
}

std::vector<std::string> AnimationClipLibrary::names() {
    std::vector<std::string> out;
    for (const auto& [name, clip] : clips())
        out.push_back(name);
    return out;
}

void AnimationClipLibrary::clear() {
    clips().clear();
}

} // namespace engine
