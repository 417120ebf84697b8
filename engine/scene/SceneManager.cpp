/*
 * Keeps the build list and switches the world between its scenes. Requests are checked against the
 * list and queued, and endFrame loads at most one of them per call through loadSceneNow. A load
 * builds its objects under the staging root first and resets the active scene only when the loader
 * reports no issue. The list must therefore be set before a scene is requested. check builds in
 * the same way but destroys the result.
 */
#include "engine/scene/SceneManager.h"

#include <fstream>
#include <iterator>

#include "engine/core/Statics.h"
#include "engine/scene/Content.h"
#include "engine/scene/JsonDepth.h"
#include "engine/scene/SceneContract.h"

namespace engine {

bool SceneManager::loadBuildList(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        log::error("{}: is a folder, not a file", file.string());
        return false;
    }
    std::ifstream in(file);
    if (!in) {
        log::error("{}: cannot be read", file.string());
        return false;
    }
    {
        // Printing a value of the list recurses through it.
        std::ifstream again(file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(again), {}};
        if (jsonNestedDeeperThan(text, SceneLoader::kMaxJsonDepth)) {
            log::error("{}: nested deeper than {} levels", file.string(),
                       SceneLoader::kMaxJsonDepth);
            return false;
        }
    }
    Json doc;
    try {
        // The last two arguments make a parse error throw, which the catch below relies on, and
        // allow comments in the file.
        doc = Json::parse(in, nullptr, true, true);
    } catch (const Json::exception& e) {
        log::error("{}: not valid JSON: {}", file.string(), e.what());
        return false;
    }
    std::vector<std::string> scenes;
    // Null stands for both a document that is not an object and a missing key. The pointer refers
    // into doc, which must outlive the loop.
    const Json* list = doc.is_object() && doc.contains("scenes") ? &doc["scenes"] : nullptr;
    if (!list || !list->is_array()) {
        log::error("{}: expected {{\"scenes\": [...], \"start\": \"Name\"}}", file.string());
        return false;
    }
    for (const auto& s : *list) {
        // Scene names later become part of a file path, so they have to pass isSafeName before
        // they enter the list.
        if (!s.is_string() || !isSafeName(s.get<std::string>())) {
            log::error("{}: field \"scenes\": {} is not a scene name", file.string(), s.dump());
            return false;
        }
        scenes.push_back(s.get<std::string>());
    }
    // Without a "start" key the first scene is used. An empty list gives an empty start, which
    // buildIndexOf below does not find, so the file is refused.
    std::string start = scenes.empty() ? "" : scenes.front();
    if (doc.contains("start")) {
        if (!doc["start"].is_string()) {
            log::error("{}: field \"start\": expected a scene name", file.string());
            return false;
        }
        start = doc["start"].get<std::string>();
    }
    setBuildList(std::move(scenes), std::move(start));
    if (buildIndexOf(start_) < 0) {
        log::error("{}: field \"start\": \"{}\" is not in the build list", file.string(), start_);
        return false;
    }
    return true;
}

void SceneManager::setBuildList(std::vector<std::string> scenes, std::string start) {
    scenes_ = std::move(scenes);
    start_ = std::move(start);
}

// The position in the list is the build index, -1 when absent. Of duplicates the first counts: in
// A, B, A the name A gives 0.
int SceneManager::buildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i] == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::loadScene(const std::string& name) {
    if (buildIndexOf(name) < 0) {
        log::error("scene \"{}\" is not in the build list", name);
        return;
    }
    pending_.push_back({name, 0});
}

void SceneManager::loadSceneAsync(const std::string& name) {
    if (buildIndexOf(name) < 0) {
        log::error("scene \"{}\" is not in the build list", name);
        return;
    }
    // The one frame is counted down at the end of endFrame, after the choice of what to load. A
    // request made during frame 5 is passed over when that frame ends and is due at the end of
    // frame 6.
    pending_.push_back({name, 1});
}

// Searches from the newest request back. With A waiting 0, B waiting 1 and C waiting 0, C loads
// and B is dropped too, although it was not due. With only A and B queued, A loads and B stays for
// the next call.
void SceneManager::endFrame() {
    // The latest request that is due wins; the ones before it are dropped with it.
    for (std::size_t i = pending_.size(); i-- > 0;)
        if (pending_[i].framesToWait == 0) {
            // Copied because the erase below destroys the entry that holds it.
            std::string name = pending_[i].name;
            pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(i) + 1);
            // A scene that fails is logged and the game stays in the one it was in.
            static_cast<void>(loadSceneNow(name));
            break;
        }
    for (auto& r : pending_)
        if (r.framesToWait > 0) --r.framesToWait;
}

bool SceneManager::loadSceneNow(const std::string& name) {
    const int index = buildIndexOf(name);
    if (index < 0) {
        log::error("scene \"{}\" is not in the build list", name);
        return false;
    }
    SceneLoader loader(world());
    auto roots = loader.loadFile(Content::scenes() / (name + ".json"), world().stagingRoot());
    if (!loader.ok()) {
        for (const auto& i : loader.issues())
            log::error("{}", i.text());
        log::error("scene \"{}\" was not loaded", name);
        // The loader returns whatever it could build even when there are issues, so these objects
        // would otherwise stay under the staging root.
        for (SceneObject* r : roots)
            world().destroyNow(r);
        return false;
    }
    // The old scene is given up only here, after the new one has been built without a problem.
    world().resetScene(name, index);
    {
        // The inner scope ends the batch before sceneActivated is raised, when every root has been
        // moved.
        World::ActivationBatch batch(world());
        for (SceneObject* r : roots)
            world().moveToActiveScene(*r);
    }
    sceneActivated.raise(name, index);
    return true;
}

const std::string& SceneManager::activeSceneName() const {
    return world().scene().name();
}
int SceneManager::activeBuildIndex() const {
    return world().scene().buildIndex();
}

namespace {

// A local static is constructed on first use, so a check can be added during static initialisation
// of another source file.
std::vector<SceneManager::Check>& checks() {
    static std::vector<SceneManager::Check> list;
    return list;
}

// Checks are class-wide state: a new run (or test) registers its own.
[[maybe_unused]] const bool kReset =
    (statics::onReset("SceneManager checks", [] { checks().clear(); }), true);

} // namespace

void SceneManager::addCheck(Check check) {
    checks().push_back(std::move(check));
}

std::vector<LoadIssue> SceneManager::check(const std::string& name) {
    SceneLoader loader(world());
    auto roots = loader.loadFile(Content::scenes() / (name + ".json"), world().stagingRoot());
    std::vector<LoadIssue> issues = loader.issues();
    // What the code needs of the scene is judged on a scene that loads; a broken reference
    // would only be reported again as an unmet need.
    if (issues.empty()) {
        issues = checkContracts(name, roots);
        // Checks run in the order they were added and share one list, so each sees the contract
        // issues and those of earlier checks. The roots are destroyed right after, so a check must
        // not keep them.
        for (const Check& c : checks())
            c(name, roots, issues);
    }
    for (SceneObject* r : roots)
        world().destroyNow(r);
    return issues;
}

} // namespace engine
