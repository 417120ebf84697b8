#pragma once

// The names that the settings machinery shares with scene loading: light enough for headers
// that only pass settings around (the full JSON library is for the .cpp files).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class Object;
class SceneObject;

using Json = nlohmann::json;

// Maps an object or component of a copied tree to its copy; anything else maps to itself.
using RemapFn = std::function<Object*(Object*)>;

// What a text setting names, so that loading can check it exists.
enum class AssetKind { None, Sprite, AnimationClip, AudioClip, Template, Font };
const char* assetKindName(AssetKind kind);

// What reading a setting from a scene file may ask of the loader.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    virtual void fail(const std::string& message) = 0;
    // Reports a setting that cannot be read; returns false for `return ctx.reject(...)`.
    bool reject(const std::string& message) {
        fail(message);
        return false;
    }
    // A reference "@/Root/Child" or "@/Root/Child#Type", resolved once every object exists.
    // `assign` gets the object and the component named after '#' (if any) and returns an error
    // text, or "" when it took the target.
    using Assign = std::function<std::string(SceneObject&, Component*)>;
    virtual void reference(const std::string& text, Assign assign) = 0;
    virtual void asset(AssetKind kind, const std::string& name) = 0;
    // Array elements and fields of records, for messages ("items[2]", "sounds[0].volum").
    virtual void enterIndex(std::size_t index) = 0;
    virtual void leaveIndex() = 0;
    virtual void enterField(std::string_view name) = 0;
    virtual void leaveField() = 0;
};

// "@/Path/To/Object" or "@/Path/To/Object#Type" for a live target, null for none.
Json referenceText(const Object* target);

} // namespace engine
