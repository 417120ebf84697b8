#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's ordered sorting layers: a later layer draws in front of an earlier one.
// "Default" always exists. The project's list is set once at start-up (from content).
class SortingLayers {
public:
    // Replaces the list; "Default" is added first if missing.
    static void set(std::vector<std::string> names);
    static const std::vector<std::string>& names();
    // The position of a layer in the list, or -1 when it does not exist.
    static int rank(std::string_view name);
    static bool exists(std::string_view name) { return rank(name) >= 0; }
};

} // namespace engine
