/*
 * Settles which folder data is kept in and turns bare file names into paths inside it. The
 * process-wide override filled by setCurrent wins over the environment, which is read again on
 * each call of current without one. A DataFolder keeps its own copy of the root, so a later
 * setCurrent does not move objects that exist already.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/storage/FileName.h"

namespace engine {
namespace {

constexpr const char* kAppFolder = "parkplay";

// A function-local static is built on first use, so initialisers in other files may call this in
// whatever order they run.
std::optional<std::filesystem::path>& override() {
    static std::optional<std::filesystem::path> root;
    return root;
}

// The comma expression registers the callback during static initialisation and yields true; after
// a reset, current falls back to the default root.
[[maybe_unused]] const bool registered =
    (statics::onReset("DataFolder", [] { override().reset(); }), true);

// An unset variable gives an empty path, which fails both checks in defaultRoot just as a blank
// one does.
std::filesystem::path fromEnv(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::filesystem::path(v) : std::filesystem::path();
}

} // namespace

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {
}

std::filesystem::path DataFolder::defaultRoot() {
    const auto xdg = fromEnv("XDG_DATA_HOME");
    if (xdg.is_absolute()) return xdg / kAppFolder;
    const auto home = fromEnv("HOME");
    if (!home.empty()) return home / ".local" / "share" / kAppFolder;
    // No home at all (a bare service account): keep the data beside the working directory
    // rather than refusing to run.
    return std::filesystem::current_path() / (std::string(kAppFolder) + "-data");
}

DataFolder DataFolder::current() {
    return DataFolder(override() ? *override() : defaultRoot());
}

void DataFolder::setCurrent(std::filesystem::path root) {
    // Made absolute now so that a later change of working directory does not move it.
    std::error_code ec;
    auto absolute = std::filesystem::absolute(root, ec);
    override() = ec ? std::move(root) : std::move(absolute);
}

bool DataFolder::ensureExists() const {
    std::error_code ec;
    if (std::filesystem::is_directory(root_, ec)) return true;
    std::filesystem::create_directories(root_, ec);
    if (ec || !std::filesystem::is_directory(root_)) {
        log::error("data folder \"{}\" can't be created: {}", root_.string(),
                   ec ? ec.message() : "not a folder");
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> DataFolder::pathFor(std::string_view name) const {
    // Checked before the folder is made, so a refused name creates nothing on disk.
    if (!isSafeFileName(name)) {
        log::error("file name {:?} refused in data folder \"{}\"", name, root_.string());
        return std::nullopt;
    }
    if (!ensureExists()) return std::nullopt;
    return root_ / std::filesystem::path(std::string(name));
}

} // namespace engine
