/*
 * Loads each template on first request and caches the outcome, failures included, so a file is
 * read once per name. Both get and load go through find and differ only in who reports the issues.
 * Loading can nest when one template includes another, and loading_ holds the names in progress,
 * outermost first.
 */
#include "engine/scene/Templates.h"

#include <algorithm>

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
    // The name is tested first, so an unsafe one never reaches the file system. Only the presence
    // of the file is checked, not whether it loads.
    return isSafeName(name) && std::filesystem::is_regular_file(fileOf(name), ec);
}

SceneObject* TemplateLibrary::get(const std::string& name) {
    Entry& entry = find(name);
    if (!entry.told)
        for (const auto& i : entry.issues)
            log::error("{}", i.text());
    entry.told = true;
    return entry.original.get();
}

SceneObject* TemplateLibrary::load(const std::string& name) {
    Entry& entry = find(name);
    // Marks the issues as reported, so a later get of the same template does not log them.
    entry.told = true;
    return entry.original.get();
}

TemplateLibrary::Entry& TemplateLibrary::find(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    if (!isSafeName(name)) {
        log::error("template name \"{}\" is not allowed", name);
        // Caches an empty entry, so the error is logged once and later calls return no object.
        return loaded_[name];
    }
    // Not yet in loaded_: a template that includes itself is told apart by loading_.
    loading_.push_back(name);
    SceneLoader loader(world());
    auto roots = loader.loadFile(fileOf(name), world().stagingRoot(), true);
    loading_.pop_back();
    // The entry is created only after the load, since nested loads add their own entries to the
    // map meanwhile.
    Entry& entry = loaded_[name];
    entry.issues = loader.issues();
    if (!roots.empty()) entry.original = Ref<SceneObject>(roots.front());
    return entry;
}

const std::vector<LoadIssue>& TemplateLibrary::issuesOf(const std::string& name) const {
    static const std::vector<LoadIssue> none;
    auto it = loaded_.find(name);
    return it == loaded_.end() ? none : it->second.issues;
}

// With A including B and B including C, asking for A while C loads gives "B", "C", and asking for
// C gives an empty string. No value means the template is not being loaded.
std::optional<std::string> TemplateLibrary::loadingChain(const std::string& name) const {
    auto it = std::find(loading_.begin(), loading_.end(), name);
    if (it == loading_.end()) return std::nullopt;
    std::string chain;
    for (++it; it != loading_.end(); ++it)
        chain += fmt::format("{}\"{}\"", chain.empty() ? "" : ", ", *it);
    return chain;
}

SceneObject* TemplateRef::get() const {
    // An unset reference or a missing world gives null. Otherwise the first call may load the
    // file, even from a plain bool test.
    if (name.empty() || !World::exists()) return nullptr;
    return World::current().module<TemplateLibrary>().get(name);
}

} // namespace engine
