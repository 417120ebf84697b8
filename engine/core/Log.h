#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

// The engine's log facade. Game code writes fixed texts at two levels; sinks (the console,
// a trace file, a test capture) receive every line with the frame it was written in.
namespace engine::log {

enum class Level { Info, Error };

struct Line {
    std::uint64_t frame = 0;
    Level level = Level::Info;
    std::string text;
};

class Sink {
public:
    virtual ~Sink() = default;
    virtual void write(const Line& line) = 0;
};

void write(Level level, std::string_view text);
inline void info(std::string_view text) {
    write(Level::Info, text);
}
inline void error(std::string_view text) {
    write(Level::Error, text);
}

template <class... Args>
requires(sizeof...(Args) > 0) void info(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
requires(sizeof...(Args) > 0) void error(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}

// Problems reported once each, by a key, so that one made every frame (a looping clip, a
// missing picture) is logged the first time rather than sixty times a second.
class ReportOnce {
public:
    // True the first time `key` is seen.
    bool first(const std::string& key) { return seen_.insert(key).second; }
    template <class... Args>
    void error(const std::string& key, fmt::format_string<Args...> f, Args&&... args) {
        if (first(key)) log::error(f, std::forward<Args>(args)...);
    }
    void clear() { seen_.clear(); }

private:
    std::set<std::string> seen_;
};

// Sinks are not owned; a sink must be removed before it is destroyed.
void addSink(Sink* sink);
void removeSink(Sink* sink);

// The console shows lines at or above this level; `quiet` hides all of them.
void setConsoleLevel(Level level);
void setConsoleQuiet(bool quiet);

// Stamped on every line; the world sets it at the start of each frame.
void setFrame(std::uint64_t frame);

// Records every line written while it exists.
class Capture final : public Sink {
public:
    Capture();
    ~Capture() override;
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    void write(const Line& line) override { lines_.push_back(line); }
    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    bool containsError(std::string_view text) const;
    int count(std::string_view text) const;
    std::vector<std::string> texts() const;
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

} // namespace engine::log
