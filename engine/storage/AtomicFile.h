#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// Replaces the file at `path` with `bytes` so that a crash or power loss at any moment leaves
// either the old content or the new, whole: the bytes go to a temporary file in the same
// folder, which is flushed to disk and renamed over the old one, then the folder itself is
// flushed so that the rename is kept. The temporary is the file's spare (see `spareFor`),
// swapped with the old file, which becomes the next spare; a writer that finds the spare
// taken by another uses a temporary of its own. A reader still holding the old file across
// a later save may see it rewritten. False (and an error naming the file) on failure, in
// which case the old file is untouched.
bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// The hidden file beside `path` that its writes go through: ".<name>.spare". It holds an
// earlier version or a part written when a writer was stopped; nothing reads it.
std::filesystem::path spareFor(const std::filesystem::path& path);

// Removes the temporaries that writers of `path` which are no longer running (killed while
// writing) left beside it; those of live processes stay. How many were removed.
int removeStaleTemporaries(const std::filesystem::path& path);

// The whole content of a file; none when it does not exist (silently) or can't be read
// (logged).
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path);

// Renames a file that can't be used to "<name>.corrupt-<n>" (the first free n) so that it is
// kept for inspection and a fresh one can start; logs an error naming the file and `why`.
// The new path, or none when the rename failed (also logged).
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path,
                                               std::string_view why);

// Reads a file and hands its bytes to `parse`, which returns an optional value. A file that
// is there but can't be read or parsed is moved aside. None when the file is missing or bad.
template <class Parse>
auto readOrMoveAside(const std::filesystem::path& path, Parse&& parse)
    -> std::invoke_result_t<Parse, const std::string&> {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    auto bytes = readFile(path);
    if (!bytes) {
        moveAside(path, "it can't be read");
        return std::nullopt;
    }
    auto value = std::forward<Parse>(parse)(*bytes);
    if (!value) moveAside(path, "its content can't be used");
    return value;
}

} // namespace engine
