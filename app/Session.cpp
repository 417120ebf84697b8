#include "app/Session.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Content.h"
#include "engine/scene/EngineTypes.h"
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
    engine::registerEngineTypes();
    park::registerGame();
    engine::Content::setRoot(findContent(options.content));
    engine::loadContentLibraries();
    engine::Random::seed(options.seed);
    engine::Screen::setSize(options.width, options.height);
    world_ = std::make_unique<engine::World>();
    auto& input = world_->module<engine::Input>();
    input.setScreenToWorld([](engine::vec2 px) {
        engine::Camera* cam = engine::Camera::main();
        return cam ? cam->screenToWorld(px) : engine::vec3(px, 0.0f);
    });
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

StateDumpSources Session::dumpSources() {
    StateDumpSources s;
    s.camera = []() -> engine::Json {
        engine::Camera* cam = engine::Camera::main();
        if (!cam) return nullptr;
        const engine::vec3 p = cam->transform().position();
        return {{"position", {p.x, p.y, p.z}},
                {"orthographicSize", cam->orthographicSize},
                {"aspect", cam->aspect()}};
    };
    return s;
}

std::optional<engine::vec3> Session::colliderCentre(const engine::SceneObject&) {
    return std::nullopt;
}

std::optional<int> Session::pref(const std::string&) {
    return std::nullopt;
}

bool Session::eventSent(const std::string&, const std::string&, const std::string&) {
    return false;
}

void Session::setOnline(bool) {
}

bool Session::screenshot(const std::string&) {
    return false;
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
