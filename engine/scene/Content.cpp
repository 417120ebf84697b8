/*
 * Keeps two function-local statics, the content folder's path and a table of existence checks by
 * asset kind, each created on first use so that other start-up code can call in at any time. The
 * path is relative to the working directory until setRoot replaces it.
 */
#include "engine/scene/Content.h"

#include <map>

#include "engine/core/Statics.h"

namespace engine {
namespace {

std::filesystem::path& rootPath() {
    static std::filesystem::path p = "content";
    return p;
}

std::map<AssetKind, Assets::Exists>& resolvers() {
    static std::map<AssetKind, Assets::Exists> r;
    return r;
}

} // namespace

const std::filesystem::path& Content::root() {
    return rootPath();
}
void Content::setRoot(std::filesystem::path root) {
    rootPath() = std::move(root);
}

void Assets::setResolver(AssetKind kind, Exists exists) {
    resolvers()[kind] = std::move(exists);
}

bool Assets::exists(AssetKind kind, const std::string& name) {
    auto it = resolvers().find(kind);
    // An empty function counts as no resolver, since calling one would throw.
    return it == resolvers().end() || !it->second || it->second(name);
}

bool isSafeName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    // Refuses ".." anywhere, so "a..b" fails although it holds no separator.
    return name.find("..") == std::string_view::npos;
}

} // namespace engine
