#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/FieldTraits.h"
#include "engine/core/Log.h"

namespace engine {
class World;
}

namespace park::app {

// The trace folder of a run: every log line as it is written, each scene that became active,
// and at the end the sounds, analytics events, ads, device requests and the state dump.
class Trace final : public engine::log::Sink {
public:
    explicit Trace(std::filesystem::path folder);
    ~Trace() override;
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    bool ok() const { return ok_; }
    const std::filesystem::path& folder() const { return folder_; }

    void write(const engine::log::Line& line) override;
    void sceneActivated(std::uint64_t frame, const std::string& name, int buildIndex);
    // For SceneManager::sceneActivated: stamps the current frame.
    void onSceneActivated(const std::string& name, int buildIndex);
    // Writes a JSON document (a dump) into the folder under a plain file name.
    bool writeJson(const std::string& fileName, const engine::Json& doc);
    // Writes one JSON object a line.
    bool writeLines(const std::string& fileName, const std::vector<engine::Json>& lines);
    // What the run recorded: sounds, analytics events, ads and device requests.
    void finish(engine::World& world, const std::vector<engine::Json>& analytics,
                const std::vector<engine::Json>& device, const std::string& adsJsonLines);

private:
    std::filesystem::path folder_;
    std::ofstream log_;
    std::ofstream scenes_;
    bool ok_ = false;
};

} // namespace park::app
