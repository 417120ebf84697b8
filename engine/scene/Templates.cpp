#include "engine/scene/Templates.h"

#include "engine/scene/Content.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

std::filesystem::path fileOf(const std::string& name) {
    return Content::templates() / (name + ".json");
}

} // namespace

TemplateLibrary::TemplateLibrary(World& world) : WorldModule(world) {
}

bool TemplateLibrary::exists(const std::string& name) {
    std::error_code ec;
    return isSafeName(name) && std::filesystem::is_regular_file(fileOf(name), ec);
}

SceneObject* TemplateLibrary::get(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second.get();
    Ref<SceneObject>& slot = loaded_[name];
    if (!isSafeName(name)) {
        log::error("template name \"{}\" is not allowed", name);
        return nullptr;
    }
    SceneLoader loader(world());
    auto roots = loader.loadFile(fileOf(name), world().stagingRoot(), true);
    for (const auto& i : loader.issues())
        log::error("{}", i.text());
    if (roots.empty()) return nullptr;
    slot = Ref<SceneObject>(roots.front());
    return slot.get();
}

SceneObject* TemplateRef::get() const {
    if (name.empty() || !World::exists()) return nullptr;
    return World::current().module<TemplateLibrary>().get(name);
}

} // namespace engine
