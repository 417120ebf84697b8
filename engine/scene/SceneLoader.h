#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldContext.h"

namespace engine {

class SceneObject;
class Transform;
class World;

// One problem found in a scene or template file, with where it is.
struct LoadIssue {
    std::string file;
    std::string object; // path of the object, "" for the file as a whole
    std::string field;  // "components[1].size", "" when not about a field
    std::string message;
    std::string text() const;
};

// Builds scene objects from a scene file (`{"objects": [...]}`) or a template file (one object)
// under a parent, normally the world's inactive staging root, so that no hook runs until the
// caller moves the roots into a scene. References ("@/Path", "@/Path#Type") are resolved among
// the built roots, then the kept objects, after everything is built. Problems are collected,
// never thrown; whatever could be built is built.
//
// An object: {"name", "tag", "layer", "active", "position", "rotation", "scale",
//             "components": [{"type": "Name", setting: value, ...}], "children": [...]}
// or an instance of a template: {"template": "Name", and optionally the same keys but children
// and components}.
class SceneLoader final : private ReadContext {
public:
    // Levels of objects (children of children ...) a file may build, templates' objects
    // included; everything that walks a scene's tree recursively relies on it. Authored scenes
    // use a handful.
    static constexpr int kMaxObjectDepth = 64;
    // Levels of JSON arrays and objects in a file, checked before it is parsed: copying or
    // printing a value recurses through it.
    static constexpr int kMaxJsonDepth = 256;

    explicit SceneLoader(World& world) : world_(world) {}

    std::vector<SceneObject*> loadFile(const std::filesystem::path& file, Transform& parent,
                                       bool singleObject = false);
    std::vector<SceneObject*> loadText(std::string_view text, const std::string& label,
                                       Transform& parent, bool singleObject = false);

    const std::vector<LoadIssue>& issues() const { return issues_; }
    bool ok() const { return issues_.empty(); }

private:
    SceneObject* build(const Json& spec, Transform& parent, const std::string& parentPath,
                       std::size_t index, int depth);
    // The template's original, its problems added to this file's; none when it cannot be had.
    // An included template must not be one that is being loaded.
    SceneObject* useTemplate(const std::string& name, bool included);
    void reportTooDeep(std::string_view text, bool singleObject);
    void readTransform(SceneObject& o, const Json& spec);
    void readComponent(SceneObject& o, const Json& spec, std::size_t index);
    void resolveReferences(const std::vector<SceneObject*>& roots);
    void issue(std::string message);

    void fail(const std::string& message) override { issue(message); }
    void reference(const std::string& text, Assign assign) override;
    void asset(AssetKind kind, const std::string& name) override;
    void enterIndex(std::size_t index) override {
        steps_.push_back("[" + std::to_string(index) + "]");
    }
    void leaveIndex() override { steps_.pop_back(); }
    void enterField(std::string_view name) override { steps_.push_back("." + std::string(name)); }
    void leaveField() override { steps_.pop_back(); }

    struct Pending {
        std::string text;
        Assign assign;
        std::string object;
        std::string field;
    };

    World& world_;
    std::string file_;
    std::string object_;
    std::string field_;
    std::vector<std::string> steps_; // inside the field: "[2]", ".name"
    std::vector<Pending> pending_;
    std::vector<LoadIssue> issues_;
};

} // namespace engine
