/*
 * Joins a content path to its folder after a check of its text alone: the disk is not consulted,
 * so the result may name no existing file.
 */
#include "engine/platform/sdl/FilePath.h"

namespace engine::sdl {

std::optional<std::filesystem::path> fileInside(const std::filesystem::path& folder,
                                                std::string_view relative) {
    const std::filesystem::path rel(relative);
    if (rel.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        return std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    return folder / rel;
}

} // namespace engine::sdl
