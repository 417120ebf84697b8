/*
 * Gathers what the components of a built scene need and turns the unmet needs into load issues.
 * checkContracts walks the tree, makes each component the subject and calls the contracts along
 * its type chain; these call back into the lookups here, which return what they found or record a
 * need. The lookups give null or false and do not stop the walk, so one run reports the problems
 * of all components. Needs of the scene are merged by their text, and a need of an object is
 * recorded once for the same path and text.
 */
#include "engine/scene/SceneContract.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Built scenes are inactive: every object counts.
template <class F>
void visitAll(const std::vector<SceneObject*>& roots, F&& f) {
    for (SceneObject* r : roots)
        detail::visitTree(*r, f, true);
}

const SceneObject* parentOf(const SceneObject& o) {
    const Transform* p = o.transform().parent();
    return p ? &p->object() : nullptr;
}

} // namespace

SceneContract::SceneContract(std::string scene, std::vector<SceneObject*> roots)
    : scene_(std::move(scene)), roots_(std::move(roots)) {
}

// Only the address is kept, so the component must stay alive while it is the subject.
void SceneContract::setSubject(const Component& subject) {
    subject_ = &subject;
}

// Needs a subject set beforehand, unlike subjectName, which has a text for the case without one.
const SceneObject& SceneContract::subjectObject() const {
    return subject_->object();
}

std::string SceneContract::subjectName() const {
    return subject_ ? subject_->typeInfo().name : std::string("the scene");
}

SceneObject* SceneContract::findObject(std::string_view nameOrPath) const {
    // As the game's code finds it at run time, once the scene is active.
    return detail::findAmong(roots_, nameOrPath, true);
}

SceneObject* SceneContract::object(std::string_view nameOrPath) {
    SceneObject* found = findObject(nameOrPath);
    if (!found) needOfScene(fmt::format("an object \"{}\"", nameOrPath));
    return found;
}

Component* SceneContract::object(std::string_view nameOrPath, const TypeInfo& type) {
    // Only the one object that findObject returns is asked for the component. A missing object and
    // a missing component end in the same need, so the text names both.
    SceneObject* found = findObject(nameOrPath);
    Component* c = found ? found->getComponent(type) : nullptr;
    if (!c) needOfScene(fmt::format("an object \"{}\" with a {}", nameOrPath, type.name));
    return c;
}

bool SceneContract::isRoot(const SceneObject& o) const {
    for (const SceneObject* r : roots_)
        if (r == &o) return true;
    return false;
}

SceneObject* SceneContract::objectTagged(std::string_view tag) {
    SceneObject* found = nullptr;
    visitAll(roots_, [&](SceneObject& o) {
        // The walk goes on after a hit, so this guard is what keeps the first match from being
        // replaced.
        if (!found && o.tag() == tag) found = &o;
    });
    if (!found) needOfScene(fmt::format("an object tagged \"{}\"", tag));
    return found;
}

Camera* SceneContract::mainCamera() {
    Camera* found = nullptr;
    visitAll(roots_, [&](SceneObject& o) {
        // If an object of this name has no enabled camera, the search goes on to the next one of
        // the same name. Among several enabled cameras on one object the last is taken.
        if (found || o.name() != "Main Camera") return;
        for (Camera* c : o.getComponents<Camera>())
            if (c->enabled()) found = c;
    });
    if (!found) needOfScene("an enabled Camera on an object named \"Main Camera\"");
    return found;
}

Component* SceneContract::single(const TypeInfo& type) {
    std::vector<Component*> found;
    visitAll(roots_, [&](SceneObject& o) {
        // Components are counted, not objects, so two on the same object are already one too many.
        // The need then reads "one X, not 2".
        for (const auto& c : o.components())
            if (!c->isDestroyed() && c->typeInfo().isA(type)) found.push_back(c.get());
    });
    if (found.size() == 1) return found.front();
    needOfScene(found.empty() ? fmt::format("a {}", type.name)
                              : fmt::format("one {}, not {}", type.name, found.size()));
    return nullptr;
}

Component* SceneContract::component(const SceneObject& on, const TypeInfo& type,
                                    std::string_view what, bool below) {
    // The object itself is asked first, so a component on it wins over one further down.
    Component* found = on.getComponent(type);
    if (!found && below) {
        auto look = [&](SceneObject& o) {
            if (!found) found = o.getComponent(type);
        };
        detail::visitTree(const_cast<SceneObject&>(on), look, true);
    }
    if (!found)
        need(on, fmt::format("a {} {}{}", type.name, below ? "on it or below it" : "on it",
                             what.empty() ? "" : fmt::format(" ({})", what)));
    return found;
}

bool SceneContract::children(const SceneObject& on, int count, std::string_view what) {
    const int have = on.transform().childCount();
    // The count is a minimum, so extra children are fine.
    if (have >= count) return true;
    need(on, fmt::format("{} child{} ({}), has {}", count, count == 1 ? "" : "ren", what, have));
    return false;
}

bool SceneContract::require(bool ok, std::string_view what) {
    if (!ok) need(subjectObject(), std::string(what));
    return ok;
}

void SceneContract::need(const SceneObject& on, std::string what) {
    // The path as the scene file names it: from one of the checked roots down.
    std::string path;
    // Builds the path from the object upwards and stops at a checked root, which keeps the holder
    // above the roots out of it. For Point0 in Area1 in the root Shelf it grows from "Point0" to
    // "Area1/Point0" to "Shelf/Area1/Point0".
    for (const SceneObject* o = &on; o; o = parentOf(*o)) {
        path = path.empty() ? o->name() : o->name() + "/" + path;
        if (std::find(roots_.begin(), roots_.end(), o) != roots_.end()) break;
    }
    const std::string text = fmt::format("{} needs {}", subjectName(), what);
    // emplace reports false when the pair is already there, which drops a need that the same
    // object has raised before.
    if (!seen_.emplace(path, text).second) return;
    objectNeeds_.push_back({fmt::format("scene \"{}\"", scene_), path, "", text});
}

void SceneContract::needOfScene(std::string what) {
    // A linear search instead of a map keeps the needs in the order first seen. When a second type
    // has the same need, its name joins the existing entry.
    for (auto& [text, types] : sceneNeeds_)
        if (text == what) {
            types.insert(subjectName());
            return;
        }
    sceneNeeds_.push_back({std::move(what), {subjectName()}});
}

std::vector<LoadIssue> SceneContract::issues() const {
    std::vector<LoadIssue> out;
    for (const auto& [what, types] : sceneNeeds_) {
        std::string who;
        // The set gives each type name once and in sorted order, so the list does not depend on
        // the order of the walk.
        for (const auto& t : types)
            who += (who.empty() ? "" : ", ") + t;
        out.push_back({fmt::format("scene \"{}\"", scene_), "", "",
                       fmt::format("needs {} (looked up by {})", what, who)});
    }
    out.insert(out.end(), objectNeeds_.begin(), objectNeeds_.end());
    return out;
}

std::vector<LoadIssue> checkContracts(const std::string& scene,
                                      const std::vector<SceneObject*>& roots) {
    SceneContract contract(scene, roots);
    visitAll(roots, [&](SceneObject& o) {
        for (const auto& c : o.components()) {
            if (c->isDestroyed()) continue;
            // Base types' needs first, as their settings come first.
            std::vector<const TypeInfo*> chain;
            for (const TypeInfo* t = &c->typeInfo(); t; t = t->base)
                chain.push_back(t);
            for (auto it = chain.rbegin(); it != chain.rend(); ++it)
                if ((*it)->contract) {
                    // The subject is the whole component even while a base type's contract runs,
                    // so the issue names the component's own type and not the base.
                    contract.setSubject(*c);
                    (*it)->contract(*c, contract);
                }
        }
    });
    return contract.issues();
}

} // namespace engine
