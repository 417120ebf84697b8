/*
 * Feeds each fuzz input to SceneManager::loadBuildList by way of a temporary file, ignoring the
 * result, since a rejected list is an ordinary outcome.
 */
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/scene/SceneManager.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/Targets.h"

namespace park::fuzz {
namespace {

// The build list is read from a file: one per process, rewritten for every input.
const std::filesystem::path& listFile() {
    // The process id keeps fuzzers running side by side from overwriting each other's input.
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("parkplay-fuzz-build-" + std::to_string(::getpid()) + ".json");
    return file;
}

struct RemoveAtExit {
    ~RemoveAtExit() {
        std::error_code ec;
        std::filesystem::remove(listFile(), ec);
    }
};

} // namespace

int buildList(const std::uint8_t* data, std::size_t size) {
    static RemoveAtExit cleanup;
    engine::World& w = world();
    {
        // The inner block closes the stream, so all bytes are written out before the list is
        // loaded.
        std::ofstream out(listFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    static_cast<void>(w.module<engine::SceneManager>().loadBuildList(listFile()));
    return 0;
}

} // namespace park::fuzz
