#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::sdl {

// `relative` (from content data: a sprite's image, a clip's file) inside `folder`; none when it
// is empty, absolute or climbs out with "..", so that data never opens files elsewhere.
std::optional<std::filesystem::path> fileInside(const std::filesystem::path& folder,
                                                std::string_view relative);

} // namespace engine::sdl
