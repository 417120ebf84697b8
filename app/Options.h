#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace park::app {

struct Options {
    std::string scene;
    bool headless = false;
    std::string replay;
    std::optional<double> seconds;
    std::string screenshot;
    std::string dataDir;
    std::string trace;
    std::string content;
    std::uint64_t seed = 12345;
    bool offline = false;
    int width = 1920;
    int height = 1080;
    bool fullscreen = false;
    std::string logLevel = "info";
    bool validate = false;

    // A headless run of `content` keeping its data in `dataDir`, logging errors only: how tests
    // and benchmarks run the game.
    static Options quietHeadless(std::string content, std::string dataDir) {
        Options o;
        o.headless = true;
        o.content = std::move(content);
        o.dataDir = std::move(dataDir);
        o.logLevel = "error";
        return o;
    }
};

// Reads the command line. An unusable one prints why and gives the exit status (2), a help
// request prints the help and gives 0; otherwise the options.
struct ParsedOptions {
    std::optional<Options> options;
    int exitStatus = 0;
};
ParsedOptions parseOptions(int argc, char** argv);

} // namespace park::app
