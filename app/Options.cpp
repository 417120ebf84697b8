#include "app/Options.h"

#include <cstdio>

#include <CLI/CLI.hpp>

namespace park::app {

ParsedOptions parseOptions(int argc, char** argv) {
    Options o;
    CLI::App cli{"parkplay: a children's amusement-park game"};
    cli.add_option("--scene", o.scene, "start in this scene");
    cli.add_flag("--headless", o.headless, "run without a window at a fixed frame time");
    cli.add_option("--replay", o.replay, "play a replay script")->check(CLI::ExistingFile);
    cli.add_option("--seconds", o.seconds, "stop after this many seconds")
        ->check(CLI::PositiveNumber);
    cli.add_option("--screenshot", o.screenshot, "save a PNG of the last frame");
    cli.add_option("--data-dir", o.dataDir, "the folder for saves and preferences");
    cli.add_option("--trace", o.trace, "write the trace of the run to this folder");
    cli.add_option("--content", o.content, "the content folder");
    cli.add_option("--seed", o.seed, "seed of the game's random numbers");
    cli.add_flag("--offline", o.offline, "the network is unreachable");
    std::string window;
    cli.add_option("--window", window, "window size WxH");
    cli.add_flag("--fullscreen", o.fullscreen, "full screen");
    cli.add_option("--log-level", o.logLevel, "info or error")
        ->check(CLI::IsMember({"info", "error"}));
    CLI::App* validate = cli.add_subcommand("validate", "check every scene of the build list");
    try {
        cli.parse(argc, argv);
        if (!window.empty()) {
            int w = 0, h = 0;
            char x = 0, extra = 0;
            if (std::sscanf(window.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' ||
                w < 64 || h < 64 || w > 16384 || h > 16384)
                throw CLI::ValidationError("--window", "expected WxH, such as 1280x720");
            o.width = w;
            o.height = h;
        }
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e);
        return {std::nullopt, code == 0 ? 0 : 2};
    }
    o.validate = validate->parsed();
    return {o, 0};
}

} // namespace park::app
