#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/ReplayScript.h"
#include "app/Session.h"
#include "app/Trace.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {
class ScriptedInput;
}

namespace park::app {

// Plays a replay script on a session at the script's fixed frame time: 0 when it ran to its
// end and every expect held, 1 when an expect failed, 2 when a line could not be carried out
// (a screenshot or dump that cannot be written included).
class ReplayRunner {
public:
    ReplayRunner(Session& session, const ReplayScript& script, Trace* trace);
    int run();

    // Called after every frame, to show it (a window paced to real time); false ends the
    // replay at the line being played, with status 2. Headless there is none.
    void setAfterFrame(std::function<bool()> afterFrame) { afterFrame_ = std::move(afterFrame); }
    // A PNG of the last frame played, however the replay ended (--screenshot); one that cannot
    // be written makes a run that passed end with status 2.
    void setLastFrameFile(std::string path) { lastFrameFile_ = std::move(path); }

private:
    struct Stop {
        int status;
        std::string message;
    };

    void play();
    void execute(const ReplayCommand& c);
    void expect(const ReplayCommand& c);
    void step();
    void frames(long n);
    void seconds(double s);
    void moveFinger(int finger, engine::vec2 to, std::optional<double> over);
    engine::vec2 toScreen(const Target& t, int line);
    engine::SceneObject& object(const std::string& path, int line);
    void fail(int line, const std::string& expected, const std::string& found);

    Session& session_;
    const ReplayScript& script_;
    Trace* trace_;
    engine::ScriptedInput* input_ = nullptr;
    engine::log::Capture logs_;
    std::map<int, engine::vec2> fingers_;
    std::function<bool()> afterFrame_;
    std::string lastFrameFile_;
    int line_ = 0;
    int fps_ = 60;
    bool started_ = false;
};

} // namespace park::app
