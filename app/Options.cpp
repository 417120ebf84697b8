/*
 * Turns the command line into an Options value, or into an exit status when there is nothing to
 * run. Options are bound to the fields of one object, whose defaults stand for whatever is not
 * given, and validators refuse bad values while CLI11 parses. The window size and the subcommand
 * are looked at afterwards, because they need the finished parse. A bad window size is thrown as a
 * CLI11 error too, so it ends in the same catch as the others.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/ReplayScript.h"

namespace park::app {
namespace {

// An empty folder or file name would quietly mean the default one.
const CLI::Validator kNotEmpty(
    [](const std::string& s) { return s.empty() ? std::string("cannot be empty") : std::string(); },
    "NOT EMPTY");

// Seconds of play: finite, and no more than a replay may play.
const CLI::Validator kPlaySeconds(
    [](const std::string& s) {
        double v = 0;
        // from_chars stops at the first character it cannot use, so it must have reached the end
        // of the text: 2.5 passes and 2.5s does not. It also reads inf and nan, which isfinite
        // refuses.
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v) || v <= 0 ||
            v > ReplayScript::kMaxSeconds)
            return fmt::format("{} is not a number of seconds above 0 and at most {}", s,
                               ReplayScript::kMaxSeconds);
        return std::string();
    },
    "SECONDS");

} // namespace

ParsedOptions parseOptions(int argc, char** argv) {
    Options o;
    CLI::App cli{"parkplay: a children's amusement-park game"};
    cli.add_option("--scene", o.scene, "start in this scene")->check(kNotEmpty);
    cli.add_flag("--headless", o.headless, "run without a window at a fixed frame time");
    CLI::Option* replay =
        cli.add_option("--replay", o.replay, "play a replay script")->check(CLI::ExistingFile);
    // A replay's own lines say how long it plays.
    cli.add_option("--seconds", o.seconds, "stop after this many seconds")
        ->check(kPlaySeconds)
        ->excludes(replay);
    cli.add_option("--screenshot", o.screenshot, "save a PNG of the last frame")->check(kNotEmpty);
    cli.add_option("--data-dir", o.dataDir, "the folder for saves and preferences")
        ->check(kNotEmpty);
    cli.add_option("--trace", o.trace, "write the trace of the run to this folder")
        ->check(kNotEmpty);
    cli.add_option("--content", o.content, "the content folder")->check(kNotEmpty);
    cli.add_option("--seed", o.seed, "seed of the game's random numbers");
    cli.add_flag("--offline", o.offline, "the network is unreachable");
    std::string window;
    cli.add_option("--window", window, "window size WxH");
    cli.add_flag("--fullscreen", o.fullscreen, "full screen");
    cli.add_option("--log-level", o.logLevel, "info or error")
        ->check(CLI::IsMember({"info", "error"}));
    CLI::App* validate = cli.add_subcommand("validate", "check every scene of the build list");
    // `parkplay validate --content DIR` as well as `parkplay --content DIR validate`.
    validate->fallthrough();
    try {
        cli.parse(argc, argv);
        if (!window.empty()) {
            int w = 0, h = 0;
            char x = 0, extra = 0;
            // The fourth conversion is there to fail. 1280x720 fills w, x and h and gives 3,
            // 1280x720p fills extra as well and gives 4, and 1280 alone gives 1.
            if (std::sscanf(window.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' ||
                w < 64 || h < 64 || w > 16384 || h > 16384)
                throw CLI::ValidationError("--window", "expected WxH, such as 1280x720");
            o.width = w;
            o.height = h;
        }
    } catch (const CLI::ParseError& e) {
        // exit() prints the help or the error and returns 0 for a help request; the various error
        // codes of CLI11 all become 2.
        const int code = cli.exit(e);
        return {std::nullopt, code == 0 ? 0 : 2};
    }
    o.validate = validate->parsed();
    return {o, 0};
}

} // namespace park::app
