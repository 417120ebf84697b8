#pragma once

#include <string_view>

namespace engine {

// Whether `name` may be used as one file name inside a folder of ours. Names built from scene
// or object names come from data, so anything that could leave the folder or hide a file is
// refused: empty names, "/", "\", NUL and other control characters, "..", a leading dot, and
// names longer than a file system allows.
bool isSafeFileName(std::string_view name);

} // namespace engine
