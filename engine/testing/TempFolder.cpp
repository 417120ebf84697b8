/*
 * Ties a uniquely named directory on disk to the lifetime of one object.
 */
#include "engine/testing/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine::harness {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "parkplay-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder: " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Passing ec reports a failed removal there instead of throwing from the destructor.
    std::filesystem::remove_all(path_, ec);
}

} // namespace engine::harness
