#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/core/World.h"

#include <vector>

namespace park::app {

// One run of the game: the world with every runtime facility set up from the options, the
// content's build list and the scene to start in.
class Session {
public:
    explicit Session(const Options& options);
    ~Session();

    engine::World& world() { return *world_; }
    const Options& options() const { return options_; }
    // The scene the run starts in: --scene, else the build list's start scene.
    std::string firstScene() const;
    bool ready() const { return ready_; }

    bool start(const std::string& scene);
    // The game asked to leave (through the device service).
    bool quitRequested();
    void frame();
    float frameTime() const { return frameTime_; }
    void setFrameTime(float dt) { frameTime_ = dt; }

    // `parkplay validate`: 0 when every scene of the build list loads cleanly, 2 otherwise.
    int validate();
    // Every problem of every scene of the build list, one line each.
    std::vector<std::string> validationProblems();

    // What replays and traces read of the run.
    StateDumpSources dumpSources();
    std::optional<engine::vec3> colliderCentre(const engine::SceneObject& object);
    std::optional<int> pref(const std::string& key);
    bool eventSent(const std::string& name, const std::string& key, const std::string& value);
    void setOnline(bool online);
    // The close control of the full-screen ad on screen; false when none is up.
    bool closeAd();
    bool screenshot(const std::string& path);

    // Everything the services recorded, for the trace.
    std::vector<engine::Json> analyticsLines() const;
    std::vector<engine::Json> deviceLines();
    std::string adsLines();

private:
    Options options_;
    std::shared_ptr<class RecordingAnalytics> analytics_;
    std::unique_ptr<engine::World> world_;
    float frameTime_ = 1.0f / 60.0f;
    bool ready_ = false;
};

} // namespace park::app
