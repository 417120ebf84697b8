#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneLoader.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/Targets.h"

namespace park::fuzz {
namespace {

// What `validate` does with one scene or template file: build it into the staging root, judge
// the contracts of a file that loads, and destroy what was built.
void loadAndCheck(std::string_view json, const std::string& label, bool singleObject) {
    engine::World& w = world();
    engine::SceneLoader loader(w);
    auto roots = loader.loadText(json, label, w.stagingRoot(), singleObject);
    if (loader.ok()) static_cast<void>(engine::checkContracts(label, roots));
    for (engine::SceneObject* r : roots)
        w.destroyNow(r);
    // Destroyed objects are freed at the end of a frame; the scene is empty, so nothing else runs.
    w.step(1.0f / 60.0f);
}

} // namespace

int scene(const std::uint8_t* data, std::size_t size) {
    loadAndCheck(text(data, size), "Fuzz Scene", false);
    return 0;
}

int sceneTemplate(const std::uint8_t* data, std::size_t size) {
    loadAndCheck(text(data, size), "Fuzz Template", true);
    return 0;
}

} // namespace park::fuzz
