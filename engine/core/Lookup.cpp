// Finding active objects by name, path and tag.
#include "engine/core/World.h"

namespace engine {

SceneObject* World::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        if (path.front() == '/') path.remove_prefix(1);
        const auto slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (const Scene* s : {scene_.get(), kept_.get()})
            for (const auto& root : s->roots())
                if (root->activeInHierarchy() && root->name() == rootName) {
                    if (slash == std::string_view::npos) return root.get();
                    if (Transform* t = root->transform().find(path.substr(slash + 1)))
                        if (t->object().activeInHierarchy()) return &t->object();
                }
        return nullptr;
    }
    SceneObject* found = nullptr;
    forEachObject([&](SceneObject& o) {
        if (!found && o.name() == nameOrPath) found = &o;
    });
    return found;
}

SceneObject* World::findWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    forEachObject([&](SceneObject& o) {
        if (!found && o.tag() == tag) found = &o;
    });
    return found;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    forEachObject([&](SceneObject& o) {
        if (o.tag() == tag) out.push_back(&o);
    });
    return out;
}

} // namespace engine
