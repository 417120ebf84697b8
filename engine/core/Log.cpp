/*
 * Stamps each log line with the current frame and passes it to the console and to the registered
 * sinks. One State, created on first use, holds the sinks, the console settings and the frame, and
 * writing, changing settings and adding or removing sinks all happen under its mutex. A Capture is
 * a sink that registers itself when built and leaves when destroyed.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {
namespace {

struct State {
    // Lines may come from SDK callback threads. Recursive, since a sink may remove itself
    // while being written to.
    std::recursive_mutex mutex;
    std::vector<Sink*> sinks;
    Level consoleLevel = Level::Info;
    bool quiet = false;
    std::uint64_t frame = 0;
    std::shared_ptr<spdlog::logger> console;
};

State& state() {
    static State s;
    return s;
}

// Must be called with the state's mutex held: the logger is created on first use, and the "_st"
// kind does no locking of its own.
spdlog::logger& console() {
    auto& s = state();
    if (!s.console) {
        s.console = spdlog::stderr_color_st("parkplay");
        s.console->set_pattern("%^%l%$ %v");
    }
    return *s.console;
}

} // namespace

void write(Level level, std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    Line line{s.frame, level, std::string(text)};
    // The level and the quiet flag affect the console only; sinks receive the line either way.
    if (!s.quiet && level >= s.consoleLevel) {
        if (level == Level::Error)
            console().error("[{}] {}", s.frame, text);
        else
            console().info("[{}] {}", s.frame, text);
    }
    // A sink may remove itself while being written to.
    auto sinks = s.sinks;
    // Walks the copy, because a sink that adds or removes sinks would invalidate the iterators of
    // the live list. The search in the live list skips a sink removed earlier in this round, which
    // may already be destroyed. One added meanwhile starts with the next line.
    for (Sink* sink : sinks)
        if (std::find(s.sinks.begin(), s.sinks.end(), sink) != s.sinks.end()) sink->write(line);
}

void addSink(Sink* sink) {
    std::lock_guard lock(state().mutex);
    state().sinks.push_back(sink);
}

void removeSink(Sink* sink) {
    std::lock_guard lock(state().mutex);
    auto& v = state().sinks;
    // Removes every entry for the sink, so one added twice is gone after one call; an unknown one
    // changes nothing.
    v.erase(std::remove(v.begin(), v.end(), sink), v.end());
}

void setConsoleLevel(Level level) {
    std::lock_guard lock(state().mutex);
    state().consoleLevel = level;
}
void setConsoleQuiet(bool quiet) {
    std::lock_guard lock(state().mutex);
    state().quiet = quiet;
}
void setFrame(std::uint64_t frame) {
    std::lock_guard lock(state().mutex);
    state().frame = frame;
}

Capture::Capture() {
    addSink(this);
}
Capture::~Capture() {
    removeSink(this);
}

bool Capture::contains(std::string_view text) const {
    return count(text) > 0;
}

bool Capture::containsError(std::string_view text) const {
    // Level and text must match on the same line; the text in an info line beside an unrelated
    // error does not count.
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.level == Level::Error && l.text.find(text) != std::string::npos;
    });
}

// Counts lines, not occurrences: a line holding the text twice adds one. Empty text matches every
// line.
int Capture::count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.text.find(text) != std::string::npos;
    }));
}

std::vector<std::string> Capture::texts() const {
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const auto& l : lines_)
        out.push_back(l.text);
    return out;
}

} // namespace engine::log
