// Finding active objects by name, path and tag.
#include "engine/core/World.h"

namespace engine {

// The current scene is searched before the kept one, so its object wins when both have a match.
SceneObject* World::find(std::string_view nameOrPath) const {
    for (const Scene* s : {scene_.get(), kept_.get()})
        if (SceneObject* found = detail::findAmong(s->roots(), nameOrPath, false)) return found;
    return nullptr;
}

SceneObject* World::findWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    // The visit is not cut short by a match, so the `!found` test is what keeps a later object
    // from replacing the first.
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
