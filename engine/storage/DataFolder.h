#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The folder that holds what the game keeps between runs (preferences, saved records,
// analytics). It is created on demand, the first time a file in it is asked for.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root);

    // $XDG_DATA_HOME/parkplay, else ~/.local/share/parkplay. A relative XDG_DATA_HOME is
    // ignored, as the XDG rules say.
    static std::filesystem::path defaultRoot();

    // The folder of this run: the one set (for example from --data-dir), else the default.
    static DataFolder current();
    static void setCurrent(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // Creates the folder if needed; false (and an error in the log) when that fails.
    bool ensureExists() const;

    // The path of the file `name` in this folder, which is created if needed; none (and an
    // error) when the name is not a safe file name or the folder can't be made.
    std::optional<std::filesystem::path> pathFor(std::string_view name) const;

private:
    std::filesystem::path root_;
};

} // namespace engine
