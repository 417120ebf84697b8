/*
 * Builds scene objects from JSON text and records problems as issues, going on with the rest where
 * it can. loadFile reads the bytes and passes them to loadText, which checks the nesting, parses
 * and calls build for each object; build recurses into children and reads transforms and
 * components. References met on the way wait in pending_ until the whole tree exists, and
 * settingsApplied runs on the roots after that. The members file_, object_, field_ and steps_ hold
 * the current position, which issue copies into its report, so they must be set before a problem
 * is reported.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/Content.h"
#include "engine/scene/JsonDepth.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

// The keys build accepts on an object. Another key is reported, but the object is still built.
const char* const kObjectKeys[] = {"name",     "tag",   "layer",      "active",   "position",
                                   "rotation", "scale", "components", "children", "template"};

bool isObjectKey(const std::string& key) {
    for (const char* k : kObjectKeys)
        if (key == k) return true;
    return false;
}

// The levels of objects from this one down, itself included. Trees built from files are at most
// kMaxObjectDepth deep, so recursion here is bounded.
int treeHeight(const SceneObject& o) {
    int below = 0;
    const Transform& t = o.transform();
    for (int i = 0; i < t.childCount(); ++i)
        below = std::max(below, treeHeight(t.child(i)->object()));
    return below + 1;
}

} // namespace

// Empty parts are left out, so a full line reads like: file: object "Shelf/Area1": field "tag":
// expected text.
std::string LoadIssue::text() const {
    std::string out = file;
    if (!object.empty()) out += fmt::format(": object \"{}\"", object);
    if (!field.empty()) out += fmt::format(": field \"{}\"", field);
    return out + ": " + message;
}

void SceneLoader::issue(std::string message) {
    // The steps are joined to the field without a separator, so each must bring its own
    // punctuation.
    std::string field = field_;
    for (const std::string& step : steps_)
        field += step;
    issues_.push_back({file_, object_, field, std::move(message)});
}

std::vector<SceneObject*> SceneLoader::loadFile(const std::filesystem::path& file,
                                                Transform& parent, bool singleObject) {
    std::error_code ec;
    // Folders are tested first because on some platforms a stream opens a folder without an error
    // and fails only when it is read.
    const bool folder = std::filesystem::is_directory(file, ec);
    std::ifstream in;
    if (!folder) in.open(file, std::ios::binary);
    std::stringstream buffer;
    // An empty file sets the fail bit on buffer and not on in, so it passes the check below and is
    // reported as invalid JSON by loadText.
    if (in) buffer << in.rdbuf();
    if (folder || !in || in.bad()) {
        file_ = file.string();
        object_.clear();
        field_.clear();
        issue(folder ? "is a folder, not a file" : "cannot be read");
        return {};
    }
    return loadText(buffer.str(), file.string(), parent, singleObject);
}

std::vector<SceneObject*> SceneLoader::loadText(std::string_view text, const std::string& label,
                                                Transform& parent, bool singleObject) {
    // The position and the waiting references start afresh for each text, while issues_ is left as
    // it is, so the issues of several loads add up.
    file_ = label;
    object_.clear();
    field_.clear();
    pending_.clear();
    // Comes before the normal parse, so that text past the limit never reaches build or the field
    // readers.
    if (jsonNestedDeeperThan(text, kMaxJsonDepth)) {
        reportTooDeep(text, singleObject);
        return {};
    }
    Json doc;
    try {
        // The last two arguments make errors throw and let comments pass as white space.
        doc = Json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const Json::exception& e) {
        issue(fmt::format("not valid JSON: {}", e.what()));
        return {};
    }
    std::vector<SceneObject*> roots;
    if (singleObject) {
        if (!doc.is_object()) {
            issue("expected one object");
            return {};
        }
        // Roots have no parent path and are at depth 1; the index only serves to name an object in
        // issues until its name is known.
        if (SceneObject* o = build(doc, parent, "", 0, 1)) roots.push_back(o);
    } else {
        const Json* list = nullptr;
        if (doc.is_object() && doc.contains("objects")) list = &doc["objects"];
        if (doc.is_object())
            for (const auto& [key, value] : doc.items())
                if (key != "objects" && key != "name")
                    issue(fmt::format("unknown key \"{}\"", key));
        if (!list || !list->is_array()) {
            issue("expected {\"objects\": [...]}");
            return {};
        }
        // An object that cannot be built is left out, and the ones after it are still loaded.
        for (std::size_t i = 0; i < list->size(); ++i)
            if (SceneObject* o = build((*list)[i], parent, "", i, 1)) roots.push_back(o);
    }
    // References are resolved only now because a setting may point to an object that comes later
    // in the file. settingsApplied follows, so that it runs with the references already assigned.
    resolveReferences(roots);
    for (SceneObject* r : roots)
        settingsApplied(*r);
    return roots;
}

void SceneLoader::reportTooDeep(std::string_view text, bool singleObject) {
    // Parsing does not recurse, so the object that goes too deep can still be named; nothing
    // else may touch the value.
    Json doc;
    try {
        // With exceptions off, invalid text gives a discarded value. It is not an object, so
        // nothing is queued below and the general message at the end is used.
        doc = Json::parse(text.begin(), text.end(), nullptr, false, true);
    } catch (const std::exception&) {
        doc = Json();
    }
    struct Step {
        const Json* list; // children, or the file's objects
        std::string path;
        int depth; // of the objects in the list
    };
    // A list of work on the heap takes the place of recursion, so deep data cannot exhaust the
    // call stack.
    std::vector<Step> todo;
    if (!singleObject && doc.is_object() && doc.contains("objects") && doc["objects"].is_array())
        todo.push_back({&doc["objects"], "", 1});
    if (singleObject && doc.is_object()) {
        const Json* kids = doc.contains("children") ? &doc["children"] : nullptr;
        const std::string name =
            doc.contains("name") && doc["name"].is_string() ? doc["name"].get<std::string>() : "#0";
        // The single object itself is level 1, so its children start at level 2.
        if (kids && kids->is_array()) todo.push_back({kids, name, 2});
    }
    while (!todo.empty()) {
        const Step step = todo.back();
        todo.pop_back();
        for (std::size_t i = 0; i < step.list->size(); ++i) {
            const Json& o = (*step.list)[i];
            if (!o.is_object()) continue;
            const std::string name = o.contains("name") && o["name"].is_string()
                                         ? o["name"].get<std::string>()
                                         : fmt::format("#{}", i);
            const std::string path = step.path.empty() ? name : step.path + "/" + name;
            if (!o.contains("children") || !o["children"].is_array() || o["children"].empty())
                continue;
            // An object on the deepest allowed level may exist but not have children. If the limit
            // were 3, an object at depth 3 with one child would be named here, and one without
            // children would have been passed over above.
            if (step.depth >= kMaxObjectDepth) {
                object_ = path;
                field_ = "children";
                issue(fmt::format("objects nested deeper than {} levels", kMaxObjectDepth));
                return;
            }
            todo.push_back({&o["children"], path, step.depth + 1});
        }
    }
    // Reached when no object is at fault by its children alone, for example when arrays inside a
    // setting are nested too deep.
    issue(fmt::format("nested deeper than {} levels", kMaxJsonDepth));
}

// Returns null when the spec is not an object or its template cannot be used. Other problems are
// reported, and the object is still made from the parts that are valid.
SceneObject* SceneLoader::build(const Json& spec, Transform& parent, const std::string& parentPath,
                                std::size_t index, int depth) {
    // Until the name is known, issues identify the object by its place: the second child of
    // "Shelf" is "Shelf/#1".
    const std::string fallback =
        fmt::format("{}#{}", parentPath.empty() ? "" : parentPath + "/", index);
    object_ = fallback;
    field_.clear();
    if (!spec.is_object()) {
        issue("expected an object");
        return nullptr;
    }
    for (const auto& [key, value] : spec.items())
        if (!isObjectKey(key)) {
            field_ = key;
            issue("unknown key");
            field_.clear();
        }

    SceneObject* made = nullptr;
    if (spec.contains("template")) {
        field_ = "template";
        const Json& t = spec["template"];
        if (!t.is_string()) {
            issue("expected a template name");
            return nullptr;
        }
        const std::string templateName = t.get<std::string>();
        SceneObject* original = useTemplate(templateName, true);
        if (!original) return nullptr;
        // There are depth - 1 levels above the instance, and the height counts the template's own
        // top object. At depth 3 a template of height 2 reaches level 3 - 1 + 2 = 4. The test
        // comes before instantiate, so nothing has to be undone.
        if (depth - 1 + treeHeight(*original) > kMaxObjectDepth) {
            issue(fmt::format("template \"{}\" here would nest objects deeper than {} levels",
                              templateName, kMaxObjectDepth));
            return nullptr;
        }
        made = &world_.instantiate(*original, &parent);
        // The name is set from the original because it is read back from the instance below when
        // the spec gives none.
        made->setName(original->name());
        for (const char* k : {"components", "children"})
            if (spec.contains(k)) {
                field_ = k;
                issue("a template instance takes no components or children");
            }
        field_.clear();
    }

    std::string name;
    if (spec.contains("name")) {
        if (spec["name"].is_string()) {
            name = spec["name"].get<std::string>();
        } else {
            field_ = "name";
            issue("expected text");
        }
    } else if (made) {
        name = made->name();
    } else {
        issue("an object needs a \"name\"");
    }
    if (!made) made = &world_.createObject(name, &parent);
    // A missing, empty or non-text name becomes "Object", so the paths in later issues have no
    // empty step.
    made->setName(name.empty() ? "Object" : name);
    object_ = parentPath.empty() ? made->name() : parentPath + "/" + made->name();
    // Building the children overwrites object_, so the path is kept here to restore it and to
    // prefix theirs.
    const std::string path = object_;

    // apply runs while field_ still names the key, so an issue raised inside it, such as an
    // unknown layer, points at the right place.
    auto text = [&](const char* key, auto apply) {
        if (!spec.contains(key)) return;
        field_ = key;
        if (!spec[key].is_string())
            issue("expected text");
        else
            apply(spec[key].get<std::string>());
        field_.clear();
    };
    text("tag", [&](const std::string& v) { made->setTag(v); });
    text("layer", [&](const std::string& v) {
        const int layer = Layers::find(v);
        if (layer >= 0)
            made->setLayer(layer);
        else
            issue(fmt::format("no object layer \"{}\"", v));
    });
    if (spec.contains("active")) {
        field_ = "active";
        if (!spec["active"].is_boolean())
            issue("expected true or false");
        else
            made->setActive(spec["active"].get<bool>());
        field_.clear();
    }
    readTransform(*made, spec);

    if (spec.contains("components")) {
        const Json& comps = spec["components"];
        if (!comps.is_array()) {
            field_ = "components";
            issue("expected a list");
        } else {
            for (std::size_t i = 0; i < comps.size(); ++i) {
                object_ = path;
                readComponent(*made, comps[i], i);
            }
        }
    }
    if (spec.contains("children")) {
        const Json& kids = spec["children"];
        object_ = path;
        if (!kids.is_array()) {
            field_ = "children";
            issue("expected a list");
        } else if (!kids.empty() && depth >= kMaxObjectDepth) {
            field_ = "children";
            issue(fmt::format("objects nested deeper than {} levels", kMaxObjectDepth));
        } else {
            for (std::size_t i = 0; i < kids.size(); ++i)
                build(kids[i], made->transform(), path, i, depth + 1);
        }
    }
    object_ = path;
    field_.clear();
    return made;
}

// A key that is left out changes nothing, so an instance keeps the position, rotation or scale it
// got from its template.
void SceneLoader::readTransform(SceneObject& o, const Json& spec) {
    Transform& t = o.transform();
    if (spec.contains("position")) {
        field_ = "position";
        vec3 p = t.localPosition();
        const Json& j = spec["position"];
        // A 2D position may leave z out.
        if (j.is_array() && j.size() == 2) {
            vec2 p2{};
            // The z the object already has is kept, which matters for an instance whose template
            // sets one.
            if (FieldTraits<vec2>::read(p2, j, *this, AssetKind::None)) p = vec3(p2, p.z);
        } else if (!FieldTraits<vec3>::read(p, j, *this, AssetKind::None)) {
            // Takes the old position again, so that nothing a failed read left in p is applied.
            p = t.localPosition();
        }
        t.setLocalPosition(p);
    }
    if (spec.contains("rotation")) {
        field_ = "rotation";
        const Json& j = spec["rotation"];
        vec3 e{};
        // A single number is a turn about z: 90 stands for the angles 0, 0, 90.
        if (j.is_number())
            t.setLocalEulerAngles({0, 0, j.get<float>()});
        else if (FieldTraits<vec3>::read(e, j, *this, AssetKind::None))
            t.setLocalEulerAngles(e);
    }
    if (spec.contains("scale")) {
        field_ = "scale";
        const Json& j = spec["scale"];
        vec3 s{1.0f};
        // One number scales all three axes, while two leave z at 1: 2 gives (2, 2, 2) and [2, 3]
        // gives (2, 3, 1).
        if (j.is_number())
            t.setLocalScale(vec3(j.get<float>()));
        else if (j.is_array() && j.size() == 2) {
            vec2 s2{};
            if (FieldTraits<vec2>::read(s2, j, *this, AssetKind::None)) t.setLocalScale({s2, 1});
        } else if (FieldTraits<vec3>::read(s, j, *this, AssetKind::None))
            t.setLocalScale(s);
    }
    field_.clear();
}

void SceneLoader::readComponent(SceneObject& o, const Json& spec, std::size_t index) {
    const std::string where = fmt::format("components[{}]", index);
    field_ = where;
    if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string()) {
        issue("expected {\"type\": \"Name\", ...}");
        return;
    }
    const std::string typeName = spec["type"].get<std::string>();
    const TypeInfo* type = Registry::find(typeName);
    if (!type) {
        issue(fmt::format("unknown component type \"{}\"", typeName));
        return;
    }
    // A type can be registered and yet have no create function; calling it unchecked would fail.
    if (!type->create) {
        issue(fmt::format("\"{}\" cannot be placed in a scene", typeName));
        return;
    }
    // The component is added before its settings are read, so a bad setting costs only itself and
    // the other settings still apply.
    Component& c = o.addComponent(type->create());
    for (const auto& [key, value] : spec.items()) {
        if (key == "type") continue;
        // Gives positions such as "components[1].color", with the index counted from 0.
        field_ = where + "." + key;
        const FieldInfo* f = type->field(key);
        if (!f) {
            issue(fmt::format("{} has no setting \"{}\"", typeName, key));
            continue;
        }
        // The range is checked on the component after the value was read into it, and only if the
        // read succeeded, so one bad value does not raise a second issue here.
        if (f->ops->read(f->address(c), value, *this, f->asset))
            if (auto outside = f->refuseOutside(c)) issue(*outside);
    }
    field_.clear();
}

// Stores the position along with the text, because object_, field_ and steps_ will have moved on
// by the time the reference is resolved.
void SceneLoader::reference(const std::string& text, Assign assign) {
    pending_.push_back({text, std::move(assign), object_, [&] {
                            std::string f = field_;
                            for (const std::string& step : steps_)
                                f += step;
                            return f;
                        }()});
}

void SceneLoader::asset(AssetKind kind, const std::string& name) {
    if (!Assets::exists(kind, name)) {
        issue(fmt::format("no {} \"{}\"", assetKindName(kind), name));
        return;
    }
    // A template named by a setting is loaded now, so that its problems are this file's too.
    if (kind == AssetKind::Template) static_cast<void>(useTemplate(name, false));
}

// included is true for an instance in the file and false for a setting that names a template. Only
// an instance reports a loop or an unusable template as an issue of its own; for a setting, asset
// has already checked that the name exists. Null means there is no original to use.
SceneObject* SceneLoader::useTemplate(const std::string& name, bool included) {
    auto& library = world_.module<TemplateLibrary>();
    // A chain is returned only while this template is still being loaded. It is empty when the
    // template names itself directly, and otherwise holds the templates in between.
    if (const auto chain = library.loadingChain(name)) {
        // Instances of a template inside itself would never end; a setting that names one
        // only spawns it later.
        if (included)
            issue(chain->empty()
                      ? fmt::format("template \"{}\" includes itself", name)
                      : fmt::format("template \"{}\" includes itself through {}", name, *chain));
        return nullptr;
    }
    SceneObject* original = library.load(name);
    for (const LoadIssue& i : library.issuesOf(name))
        if (std::find_if(issues_.begin(), issues_.end(), [&](const LoadIssue& o) {
                return o.file == i.file && o.object == i.object && o.field == i.field &&
                       o.message == i.message;
            }) == issues_.end())
            issues_.push_back(i);
    if (!original && included)
        issue(TemplateLibrary::exists(name) ? fmt::format("template \"{}\" cannot be used", name)
                                            : fmt::format("no template \"{}\"", name));
    return original;
}

// Each reference is handled on its own: a failure is reported at the place where it was read, and
// the loop goes on with the next.
void SceneLoader::resolveReferences(const std::vector<SceneObject*>& roots) {
    for (auto& p : pending_) {
        object_ = p.object;
        field_ = p.field;
        // The stored field already contains the steps, so any left here would be appended a second
        // time by issue.
        steps_.clear();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (p.text.rfind("@/", 0) != 0) {
            issue(fmt::format("\"{}\" is not a reference \"@/Path/To/Object\"", p.text));
            continue;
        }
        std::string_view body(p.text);
        body.remove_prefix(2);
        std::string typeName;
        // "@/Shelf/Area1#Camera" splits into the path "Shelf/Area1" and the type name "Camera".
        // Without a "#" the type name stays empty and the reference means the object.
        if (const auto hash = body.find('#'); hash != std::string_view::npos) {
            typeName = std::string(body.substr(hash + 1));
            body = body.substr(0, hash);
        }
        paths::Found found = paths::resolve(body, roots);
        if (!found.object) {
            // Kept objects are tried only when the loaded roots do not resolve the path. If both
            // fail, found still holds the error about the loaded roots.
            paths::Found kept = paths::resolve(body, world_.keptRoot().roots());
            if (kept.object) found = kept;
        }
        if (!found.object) {
            issue(fmt::format("reference \"{}\": {}", p.text, found.error));
            continue;
        }
        Component* component = nullptr;
        if (!typeName.empty()) {
            const TypeInfo* type =
                typeName == "Transform" ? &typeInfoOf<Transform>() : Registry::find(typeName);
            if (!type) {
                issue(fmt::format("reference \"{}\": unknown component type \"{}\"", p.text,
                                  typeName));
                continue;
            }
            component = found.object->getComponent(*type);
            if (!component) {
                issue(fmt::format("reference \"{}\": \"{}\" has no {}", p.text, body, typeName));
                continue;
            }
        }
        // The component is null when the reference names only an object, and assign must allow for
        // that. It returns an empty text on success and otherwise the reason for the issue.
        const std::string error = p.assign(*found.object, component);
        if (!error.empty()) issue(fmt::format("reference \"{}\": {}", p.text, error));
    }
    pending_.clear();
    field_.clear();
}

} // namespace engine
