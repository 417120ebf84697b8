#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldTraits.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

// The templates of content/templates/<name>.json, loaded once when first asked for and kept,
// inactive, outside every scene. Instantiate them to use them.
class TemplateLibrary final : public WorldModule {
public:
    explicit TemplateLibrary(World& world);
    // None (and an error in the log, once) when the template is missing or unusable. A
    // template with problems is still built as far as it could be; see issuesOf.
    SceneObject* get(const std::string& name);
    // As get, but the problems are the caller's to report (see issuesOf), not the log's.
    SceneObject* load(const std::string& name);
    static bool exists(const std::string& name);
    // The problems found when the template was loaded (those of templates it uses included).
    const std::vector<LoadIssue>& issuesOf(const std::string& name) const;
    // While the template is being loaded: the templates loaded from it so far, down to the one
    // loading now, as "\"B\", \"C\"" ("" when it is itself the one loading now).
    std::optional<std::string> loadingChain(const std::string& name) const;

private:
    struct Entry {
        Ref<SceneObject> original;
        std::vector<LoadIssue> issues;
        bool told = false; // the problems are in the log or with a caller
    };
    Entry& find(const std::string& name);
    std::map<std::string, Entry, std::less<>> loaded_;
    std::vector<std::string> loading_;
};

// A setting that names a template.
struct TemplateRef {
    std::string name;
    SceneObject* get() const;
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

template <>
struct FieldTraits<TemplateRef> {
    static void remap(TemplateRef&, const RemapFn&) {}
    static bool read(TemplateRef& out, const Json& j, ReadContext& ctx, AssetKind) {
        if (j.is_null()) {
            out.name.clear();
            return true;
        }
        if (!j.is_string()) return ctx.reject("expected a template name");
        out.name = j.get<std::string>();
        if (!out.name.empty()) ctx.asset(AssetKind::Template, out.name);
        return true;
    }
    static Json write(const TemplateRef& t) {
        return t.name.empty() ? Json(nullptr) : Json(t.name);
    }
};

} // namespace engine
