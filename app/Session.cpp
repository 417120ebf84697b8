/*
 * Sets up one run of the game and answers questions about it. The constructor builds the world and
 * its services in a fixed order but starts no scene; `start` loads one, and each `frame` then
 * advances the world by the current frame time. The other methods read or nudge the world's
 * modules for replays, traces and validation. Analytics events are read from the recorder that the
 * session shares with the analytics module, so they cover the whole run.
 */
#include "app/Session.h"

#include <cstdio>
#include <filesystem>

#include <sstream>

#include "app/RecordingAnalytics.h"
#include "app/WindowRun.h"
#include "engine/ads/AdServices.h"
#include "engine/analytics/Analytics.h"
#include "engine/analytics/JsonLinesAnalytics.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Statics.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/InputWiring.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Content.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "game/register.h"

namespace park::app {
namespace {

// A given folder is taken without checking that it exists. Otherwise `content` counts only if it
// holds build.json, looked up from the working directory, and the folder fixed at build time comes
// last.
std::filesystem::path findContent(const std::string& given) {
    if (!given.empty()) return given;
    if (std::filesystem::exists("content/build.json")) return "content";
    return PARKPLAY_CONTENT_DIR;
}

} // namespace

// The order matters: statics are reset before anything registers, types are registered before
// content is read, and the content root is set before the libraries and the build list are loaded.
Session::Session(const Options& options) : options_(options) {
    engine::statics::resetAll();
    // Only the exact text "error" raises the level; every other value, the empty one included,
    // gives Info.
    engine::log::setConsoleLevel(options.logLevel == "error" ? engine::log::Level::Error
                                                             : engine::log::Level::Info);
    engine::registerEngineTypes();
    park::registerGame();
    engine::Content::setRoot(findContent(options.content));
    engine::loadContentLibraries();
    engine::Random::seed(options.seed);
    engine::Screen::setSize(options.width, options.height);
    // This must come before the analytics are made below, because they take the current data
    // folder when constructed.
    if (!options.dataDir.empty()) engine::DataFolder::setCurrent(options.dataDir);
    world_ = std::make_unique<engine::World>();
    world_->module<engine::Device>().setOffline(options.offline);
    analytics_ = std::make_shared<RecordingAnalytics>(
        std::make_shared<engine::analytics::JsonLinesAnalytics>(engine::DataFolder::current()));
    world_->module<engine::analytics::Analytics>().use(analytics_);
    world_->module<engine::ads::AdServices>();
    engine::wireInputToCameraAndPhysics(world_->module<engine::Input>());
    // A failed load does not throw; it is only remembered, so callers check `ready()` before
    // relying on the build list.
    ready_ = world_->module<engine::SceneManager>().loadBuildList(engine::Content::root() /
                                                                  "build.json");
}

Session::~Session() {
    // The world ends here while every member of the session is still alive, the shared analytics
    // recorder among them.
    world_.reset();
}

std::string Session::firstScene() const {
    if (!options_.scene.empty()) return options_.scene;
    return world_->module<engine::SceneManager>().startScene();
}

// False when the scene did not load, which `runWindow` turns into exit status 2.
bool Session::start(const std::string& scene) {
    return world_->module<engine::SceneManager>().loadSceneNow(scene);
}

bool Session::quitRequested() {
    return world_->module<engine::Device>().quitRequested();
}

void Session::frame() {
    world_->step(frameTime_);
}

// The sources read at the moment they are called, so one set can serve many dumps. The prefs
// source captures `this` and must not outlive the session.
StateDumpSources Session::dumpSources() {
    StateDumpSources s;
    s.prefs = [this]() -> engine::Json {
        engine::Json prefs = engine::Json::object();
        for (const auto& [key, value] : world_->module<engine::Storage>().preferences().all())
            prefs[key] = value;
        return prefs;
    };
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

// The first live collider in component order wins. x and y come from its bounds and z from the
// object's transform: bounds centred on (2, 3) with the object at z 5 give (2, 3, 5). No live
// collider gives none.
std::optional<engine::vec3> Session::colliderCentre(const engine::SceneObject& object) {
    for (const auto& c : object.components())
        if (auto* collider = dynamic_cast<engine::Collider*>(c.get());
            collider && !c->isDestroyed())
            return engine::vec3(collider->bounds().center(), object.transform().position().z);
    return std::nullopt;
}

std::optional<int> Session::pref(const std::string& key) {
    auto& prefs = world_->module<engine::Storage>().preferences();
    // Tells a missing key from a stored 0, which the default of `getInt` alone could not.
    if (!prefs.hasKey(key)) return std::nullopt;
    return prefs.getInt(key, 0);
}

// An event of the right name without the wanted parameter does not end the search; a later one can
// still match. Values are compared as text, so "1" does not match "1.0".
bool Session::eventSent(const std::string& name, const std::string& key, const std::string& value) {
    for (const auto& e : analytics_->events())
        if (e.name == name) {
            auto it = e.parameters.find(key);
            if (it != e.parameters.end() && it->second == value) return true;
        }
    return false;
}

void Session::setOnline(bool online) {
    world_->module<engine::Device>().setOffline(!online);
}

bool Session::closeAd() {
    auto& overlay = world_->module<engine::ads::AdServices>().overlay();
    if (!overlay.isShowing()) return false;
    overlay.close();
    return true;
}

std::vector<engine::Json> Session::analyticsLines() const {
    std::vector<engine::Json> out;
    for (const auto& e : analytics_->events())
        out.push_back({{"frame", e.frame}, {"name", e.name}, {"parameters", e.parameters}});
    return out;
}

std::vector<engine::Json> Session::deviceLines() {
    std::vector<engine::Json> out;
    for (const auto& c : world_->module<engine::Device>().calls()) {
        // These two kinds are left out of the trace, so there can be fewer lines than recorded
        // calls.
        if (c.kind == engine::Device::Kind::NetworkCheck ||
            c.kind == engine::Device::Kind::AppIdentifier)
            continue;
        out.push_back({{"frame", c.frame},
                       {"kind", engine::Device::kindName(c.kind)},
                       {"argument", c.argument}});
    }
    return out;
}

std::string Session::adsLines() {
    std::ostringstream out;
    world_->module<engine::ads::AdServices>().journal().writeJsonLines(out);
    return out.str();
}

bool Session::screenshot(const std::string& path) {
    return saveScreenshot(*this, path);
}

// Goes through the whole build list without stopping at the first bad scene, so one run reports
// everything.
std::vector<std::string> Session::validationProblems() {
    std::vector<std::string> out;
    auto& scenes = world_->module<engine::SceneManager>();
    for (const auto& name : scenes.buildList())
        for (const auto& issue : scenes.check(name))
            out.push_back(issue.text());
    return out;
}

int Session::validate() {
    // Without a build list there is nothing to check, so this returns before any scene is looked
    // at.
    if (!ready_) return 2;
    const std::vector<std::string> problems = validationProblems();
    for (const auto& p : problems)
        std::fprintf(stderr, "%s\n", p.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr, "validate: %zu problem%s\n", problems.size(),
                     problems.size() == 1 ? "" : "s");
        return 2;
    }
    std::printf("validate: %zu scenes are valid\n",
                world_->module<engine::SceneManager>().buildList().size());
    return 0;
}

} // namespace park::app
