#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's ordered sorting layers: a later layer draws in front of an earlier one.
// "Default" always exists and is the only layer the engine itself knows; the game declares its
// own when it registers its types.
class SortingLayers {
public:
    // Declares the project's list; a reset of the class-wide state returns to it. "Default" is
    // added first if missing.
    static void define(std::vector<std::string> names);
    // Replaces the list until the next reset; "Default" is added first if missing.
    static void set(std::vector<std::string> names);
    static const std::vector<std::string>& names();
    // The position of a layer in the list, or -1 when it does not exist.
    static int rank(std::string_view name);
    static bool exists(std::string_view name) { return rank(name) >= 0; }
};

} // namespace engine
