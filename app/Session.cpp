#include "app/Session.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Statics.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "game/register.h"

namespace park::app {
namespace {

std::filesystem::path findContent(const std::string& given) {
    if (!given.empty()) return given;
    if (std::filesystem::exists("content/build.json")) return "content";
    return PARKPLAY_CONTENT_DIR;
}

} // namespace

Session::Session(const Options& options) : options_(options) {
    engine::statics::resetAll();
    engine::log::setConsoleLevel(options.logLevel == "error" ? engine::log::Level::Error
                                                             : engine::log::Level::Info);
    park::registerGame();
    engine::Content::setRoot(findContent(options.content));
    engine::Random::seed(options.seed);
    engine::Screen::setSize(options.width, options.height);
    world_ = std::make_unique<engine::World>();
    ready_ = world_->module<engine::SceneManager>().loadBuildList(engine::Content::root() /
                                                                  "build.json");
}

Session::~Session() {
    world_.reset();
}

std::string Session::firstScene() const {
    if (!options_.scene.empty()) return options_.scene;
    return world_->module<engine::SceneManager>().startScene();
}

bool Session::start(const std::string& scene) {
    return world_->module<engine::SceneManager>().loadSceneNow(scene);
}

void Session::frame() {
    world_->step(frameTime_);
}

int Session::validate() {
    if (!ready_) return 2;
    auto& scenes = world_->module<engine::SceneManager>();
    int problems = 0;
    for (const auto& name : scenes.buildList())
        for (const auto& issue : scenes.check(name)) {
            std::fprintf(stderr, "%s\n", issue.text().c_str());
            ++problems;
        }
    if (problems > 0) {
        std::fprintf(stderr, "validate: %d problem%s\n", problems, problems == 1 ? "" : "s");
        return 2;
    }
    std::printf("validate: %zu scenes are valid\n", scenes.buildList().size());
    return 0;
}

} // namespace park::app
