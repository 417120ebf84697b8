#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/FieldContext.h"

namespace engine {

// Where the game's authored data lives: scenes/, templates/, sprites.json, clips, sounds.
class Content {
public:
    static const std::filesystem::path& root();
    static void setRoot(std::filesystem::path root);
    static std::filesystem::path scenes() { return root() / "scenes"; }
    static std::filesystem::path templates() { return root() / "templates"; }
};

// Whether an asset named by a setting exists, asked of whichever library owns that kind. A kind
// without a library accepts every name.
class Assets {
public:
    using Exists = std::function<bool(const std::string& name)>;
    static void setResolver(AssetKind kind, Exists exists);
    static bool exists(AssetKind kind, const std::string& name);
};

// A file name built from a scene or template name: no separators, no "..", not empty, no
// leading dot. Names from data never reach outside their folder.
bool isSafeName(std::string_view name);

} // namespace engine
