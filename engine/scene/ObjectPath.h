#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class World;

// Paths name objects from a root down by names, "Shelf/Area1/Point0". Where siblings share a
// name, "Point[1]" picks the second of them (from 0), and a plain name is ambiguous.
namespace paths {

// The path of an object, with "[k]" on every step whose name repeats among its siblings.
std::string of(const SceneObject& object);

struct Found {
    SceneObject* object = nullptr;
    std::string error; // why nothing was found
};

// Resolves a path among the given roots (and then their descendants).
Found resolve(std::string_view path, const std::vector<SceneObject*>& roots);
Found resolve(std::string_view path, const std::vector<std::unique_ptr<SceneObject>>& roots);
// Among the active scene's roots, then the kept objects'.
Found resolve(std::string_view path, const World& world);

} // namespace paths
} // namespace engine
