#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

// The build list (scene names in build-index order, and the start scene) and the changes
// between scenes. A change replaces every object of the active scene; kept objects stay. A name
// that is not in the build list is an error in the log and changes nothing; so is a scene file
// with any problem (the game stays in the scene it was in).
class SceneManager final : public WorldModule {
public:
    explicit SceneManager(World& world) : WorldModule(world) {}
    static SceneManager& get() { return World::current().module<SceneManager>(); }

    // Reads {"scenes": [...], "start": "Name"}; false (and errors in the log) when unusable.
    [[nodiscard]] bool loadBuildList(const std::filesystem::path& file);
    void setBuildList(std::vector<std::string> scenes, std::string start);
    const std::vector<std::string>& buildList() const { return scenes_; }
    const std::string& startScene() const { return start_; }
    int buildIndexOf(std::string_view name) const;

    // At the end of this frame.
    void loadScene(const std::string& name);
    // Becomes active a frame or more later.
    void loadSceneAsync(const std::string& name);
    // At once (start-up, tests); false when the scene could not be loaded.
    [[nodiscard]] bool loadSceneNow(const std::string& name);
    bool isLoading() const { return !pending_.empty(); }
    // The scene the latest waiting request asks for; empty when none waits.
    std::string requestedScene() const {
        return pending_.empty() ? std::string() : pending_.back().name;
    }
    // How many requests wait (a second one before the first is due replaces it when due).
    int requestCount() const { return static_cast<int>(pending_.size()); }

    const std::string& activeSceneName() const;
    int activeBuildIndex() const;

    // Builds a scene of the build list without activating it and lists its problems: those of
    // the file and of the templates it uses, else the unmet needs of its components' contracts
    // (see SceneContract) and of every added check. The built objects are destroyed again.
    [[nodiscard]] std::vector<LoadIssue> check(const std::string& name);
    // A check of a whole scene beyond its components' contracts; kept until the class-wide
    // state is reset.
    using Check =
        std::function<void(const std::string& scene, const std::vector<SceneObject*>& roots,
                           std::vector<LoadIssue>& issues)>;
    static void addCheck(Check check);

    // Raised when a scene has become the active one: its name and build index.
    Event<const std::string&, int> sceneActivated;

    void endFrame() override;

private:
    struct Request {
        std::string name;
        int framesToWait = 0;
    };

    std::vector<std::string> scenes_;
    std::string start_;
    std::vector<Request> pending_;
};

} // namespace engine
