#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace park::app {

// A point on the screen named in a replay: pixels, a world point, or an object by path.
struct Target {
    enum class Kind { Pixels, World, Object } kind = Kind::Pixels;
    float x = 0, y = 0;
    std::string path;
};

struct ReplayCommand {
    int line = 0;
    std::string verb; // screen fps seed offline online start wait frames down move up cancel ad
                      // tap drag key screenshot dump expect
    int finger = 0;
    std::vector<double> numbers;
    std::vector<std::string> texts;
    Target target;
    Target target2;
    std::optional<double> over; // seconds, for move and drag
    // expect: the form (scene active parent position order layer pref event log timescale
    // field) and its operands as written.
    std::string form;
    std::vector<std::string> words; // operands: quoted texts unquoted, others as written
    std::vector<bool> quoted;
};

// An unusable script: the line and what is wrong with it.
struct ReplayError {
    int line = 0;
    std::string message;
    std::string text() const;
};

// Reads a replay script; the first problem ends the reading.
// A script is read whole, so its size, its speed and the game time it plays are bounded:
// every script ends, and soon.
struct ReplayScript {
    static constexpr std::size_t kMaxBytes = 1024 * 1024;
    static constexpr double kMaxSeconds = 3600; // game time of the whole script
    static constexpr int kMaxFps = 1000;
    static constexpr int kMaxScreen = 16384;      // pixels a side, as a window can be
    static constexpr double kMaxCoordinate = 1e9; // a target's x and y, pixels or world

    std::vector<ReplayCommand> commands;
    std::optional<ReplayError> error;
    // How many commands at the top are settings (screen, fps, seed, offline, online, start, in
    // any order): they are carried out before the scene starts.
    std::size_t settings = 0;

    static ReplayScript parse(std::string_view text);
    static bool isSetting(std::string_view verb);
    // The last of the settings with this verb, or none.
    const ReplayCommand* setting(std::string_view verb) const;
    // The first line that writes a file into the trace folder (screenshot, dump), or none.
    const ReplayCommand* firstFileWrite() const;
};

// Reads a script file of at most ReplayScript::kMaxBytes; an unreadable or larger one gives
// the reason in `error`.
std::string readReplayFile(const std::string& path, std::string& error);

} // namespace park::app
