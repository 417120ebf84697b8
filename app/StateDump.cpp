/*
 * Turns the running world into one JSON document. `stateDump` writes the clock and scene, asks the
 * caller's sources for camera and preferences, then appends an `objectDump` for each object the
 * world visits. Component settings are read through the engine's type information, so a newly
 * registered field appears without a change here.
 */
#include "app/StateDump.h"

#include "engine/core/Colored.h"
#include "engine/core/Layers.h"
#include "engine/core/Renderable.h"
#include "engine/scene/ObjectPath.h"

namespace park::app {

using engine::Json;

namespace {

Json vec(engine::vec3 v) {
    return Json::array({v.x, v.y, v.z});
}

} // namespace

Json objectDump(const engine::SceneObject& o) {
    const engine::Transform& t = o.transform();
    Json j;
    j["path"] = engine::paths::of(o);
    j["name"] = o.name();
    j["kept"] = o.isKept();
    j["active"] = o.activeSelf();
    j["activeInHierarchy"] = o.activeInHierarchy();
    j["tag"] = o.tag();
    j["layer"] = engine::Layers::name(o.layer());
    // A root object gets an explicit null, so the key is present either way.
    j["parent"] = t.parent() ? Json(engine::paths::of(t.parent()->object())) : Json(nullptr);
    j["localPosition"] = vec(t.localPosition());
    j["position"] = vec(t.position());
    j["localScale"] = vec(t.localScale());
    j["rotation"] = vec(t.eulerAngles());
    Json renderers = Json::array();
    Json components = Json::array();
    for (const auto& owned : o.components()) {
        engine::Component& c = *owned;
        // Destroyed components may still be in the list. The transform is skipped because its
        // values are already written on the object itself.
        if (c.isDestroyed() || dynamic_cast<engine::Transform*>(&c)) continue;
        const engine::TypeInfo& type = c.typeInfo();
        // A renderable is listed twice: here as a short drawing summary, and below among the
        // components with all its registered fields.
        if (auto* r = dynamic_cast<engine::Renderable*>(&c)) {
            Json rj{
                {"type", type.name}, {"layer", r->sortingLayer()}, {"order", r->sortingOrder()}};
            // Found by name at run time; a renderer type without such a field simply has no
            // "sprite" key.
            if (const auto* f = type.field("sprite")) rj["sprite"] = f->ops->write(f->address(c));
            if (auto* b = dynamic_cast<engine::Behaviour*>(&c)) rj["enabled"] = b->enabled();
            if (auto* col = dynamic_cast<engine::Colored*>(&c)) {
                const engine::vec4 k = col->color();
                rj["color"] = Json::array({k.x, k.y, k.z, k.w});
            }
            renderers.push_back(std::move(rj));
        }
        Json fields = Json::object();
        for (const auto& f : type.fields)
            fields[f.name] = f.ops->write(f.address(c));
        Json cj{{"type", type.name}, {"fields", std::move(fields)}};
        // Only behaviours can be switched off, so a missing "enabled" means not applicable, not
        // false.
        if (auto* b = dynamic_cast<engine::Behaviour*>(&c)) cj["enabled"] = b->enabled();
        components.push_back(std::move(cj));
    }
    j["renderers"] = std::move(renderers);
    j["components"] = std::move(components);
    return j;
}

Json stateDump(engine::World& world, const StateDumpSources& sources) {
    const engine::Clock& clock = world.clock();
    Json j;
    j["frame"] = clock.frame;
    j["time"] = clock.now;
    j["timeScale"] = clock.scale;
    j["scene"] = world.scene().name();
    j["buildIndex"] = world.scene().buildIndex();
    // Either source may be unset: the camera then becomes null and the preferences an empty
    // object, which keeps the document's shape the same.
    j["camera"] = sources.camera ? sources.camera() : Json(nullptr);
    j["prefs"] = sources.prefs ? sources.prefs() : Json::object();
    Json objects = Json::array();
    world.forEachObject([&](engine::SceneObject& o) { objects.push_back(objectDump(o)); }, true);
    j["objects"] = std::move(objects);
    return j;
}

} // namespace park::app
