/*
 * Turns scene objects into text paths and back. To resolve a path, the code walks it step by step:
 * parseStep splits a name from its index, pick selects among the live siblings of that name, and
 * the chosen object's children are the candidates for the next step. To write a path, it climbs
 * from the object to its root and counts siblings in the same order, also skipping destroyed ones,
 * so its indexes agree with those pick uses. Failures come back as text in Found, not as
 * exceptions.
 */
#include "engine/scene/ObjectPath.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/FieldTraits.h"
#include "engine/core/World.h"

namespace engine::paths {
namespace {

struct Step {
    std::string_view name;
    int index = -1; // -1: no "[k]"
    bool ok = true;
};

// "Point[1]" gives the name "Point" and index 1, and "Point" keeps index -1. "Point[]",
// "Point[-1]" and "Point[1x]" come back with ok false.
Step parseStep(std::string_view text) {
    Step s{text};
    if (!text.empty() && text.back() == ']') {
        const auto open = text.rfind('[');
        if (open == std::string_view::npos) return {text, -1, false};
        int k = 0;
        const auto digits = text.substr(open + 1, text.size() - open - 2);
        // from_chars stops at the first character that is not a digit, so the end pointer is
        // compared as well; a number too large for int fails through ec.
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
        if (ec != std::errc() || p != digits.data() + digits.size() || k < 0)
            return {text, -1, false};
        s.name = text.substr(0, open);
        s.index = k;
    }
    return s;
}

template <class List, class Get>
Found pick(const List& list, Get get, const Step& step, std::string_view where) {
    std::vector<SceneObject*> matches;
    for (const auto& item : list) {
        SceneObject& o = get(item);
        if (!o.isDestroyed() && o.name() == step.name) matches.push_back(&o);
    }
    if (matches.empty()) return {nullptr, fmt::format("no object \"{}\" {}", step.name, where)};
    // The index counts matches, not places among all siblings: in A, B, A the step "A[1]" is the
    // third object. An index of 0 is also accepted when the name is unique.
    if (step.index >= 0) {
        if (static_cast<std::size_t>(step.index) >= matches.size())
            return {nullptr, fmt::format("only {} objects named \"{}\" {}", matches.size(),
                                         step.name, where)};
        return {matches[static_cast<std::size_t>(step.index)], {}};
    }
    if (matches.size() > 1)
        return {nullptr, fmt::format("{} objects are named \"{}\" {}: write \"{}[k]\"",
                                     matches.size(), step.name, where, step.name)};
    return {matches.front(), {}};
}

} // namespace

std::string of(const SceneObject& object) {
    auto stepOf = [](const SceneObject& o) {
        const Transform* parent = o.transform().parent();
        int before = 0, same = 0;
        bool seenSelf = false;
        auto count = [&](const SceneObject& sibling) {
            if (sibling.isDestroyed() || sibling.name() != o.name()) return;
            ++same;
            if (&sibling == &o)
                seenSelf = true;
            else if (!seenSelf)
                ++before;
        };
        if (parent)
            for (int i = 0; i < parent->childCount(); ++i)
                count(parent->child(i)->object());
        else
            for (const auto& r : o.scene().roots())
                count(*r);
        // For live siblings A, B, A the last one has before = 1 and same = 2 and becomes "A[1]",
        // while B stays plain.
        return same > 1 ? fmt::format("{}[{}]", o.name(), before) : o.name();
    };
    std::string p = stepOf(object);
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        p = stepOf(t->object()) + "/" + p;
    return p;
}

Found resolve(std::string_view path, const std::vector<std::unique_ptr<SceneObject>>& roots) {
    // Only borrows the pointers; the objects still belong to the caller's list.
    std::vector<SceneObject*> plain;
    plain.reserve(roots.size());
    for (const auto& r : roots)
        plain.push_back(r.get());
    return resolve(path, plain);
}

Found resolve(std::string_view path, const std::vector<SceneObject*>& roots) {
    // One leading slash is optional. A trailing slash just ends the loop, but an empty step
    // between two slashes is refused.
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return {nullptr, "the path is empty"};
    SceneObject* at = nullptr;
    std::string walked;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const Step step = parseStep(path.substr(0, slash));
        if (!step.ok || step.name.empty())
            return {nullptr, fmt::format("\"{}\" is not a name or name[k]", path.substr(0, slash))};
        Found f;
        if (!at) {
            f = pick(
                roots, [](SceneObject* p) -> SceneObject& { return *p; }, step, "at the root");
        } else {
            Transform& t = at->transform();
            std::vector<SceneObject*> kids;
            for (int i = 0; i < t.childCount(); ++i)
                kids.push_back(&t.child(i)->object());
            f = pick(
                kids, [](SceneObject* p) -> SceneObject& { return *p; }, step,
                fmt::format("under \"{}\"", walked));
        }
        if (!f.object) return f;
        at = f.object;
        // Keeps the steps as they were written, index included, for the message of a later step
        // that fails.
        walked += (walked.empty() ? "" : "/") + std::string(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return {at, {}};
}

Found resolve(std::string_view path, const World& world) {
    auto& w = const_cast<World&>(world);
    Found f = resolve(path, w.scene().roots());
    // The active scene wins when both places hold the path. If neither does, the caller gets the
    // active scene's error, not the one about the kept objects.
    if (f.object) return f;
    Found kept = resolve(path, w.keptRoot().roots());
    return kept.object ? kept : f;
}

} // namespace engine::paths

namespace engine {

// Writes the form that SceneLoader::resolveReferences reads, such as "@/Shelf/Area1#Camera" for a
// component. A null target or one no longer alive becomes JSON null. Transform is tested before
// Component, so a transform is written as its object's path without a "#" part.
Json referenceText(const Object* target) {
    if (!target || !target->alive()) return nullptr;
    if (auto* o = dynamic_cast<const SceneObject*>(target)) return "@/" + paths::of(*o);
    if (auto* t = dynamic_cast<const Transform*>(target)) return "@/" + paths::of(t->object());
    if (auto* c = dynamic_cast<const Component*>(target))
        return "@/" + paths::of(c->object()) + "#" + c->typeInfo().name;
    return nullptr;
}

} // namespace engine
