/*
 * Keeps two lists of layer names, the declared one and the one in use, and ranks a name by its
 * position in the latter. A reset copies the declared list back over the one in use.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Statics.h"

namespace engine {
namespace {

// A missing "Default" goes to the front, so {"Back", "Front"} ranks Back as 1. One already listed
// keeps its place.
std::vector<std::string> withDefault(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    return names;
}

// The declared list, and the one in use (the declared one unless set since the last reset).
struct Lists {
    std::vector<std::string> declared{"Default"};
    std::vector<std::string> current{"Default"};
};

// Built on first call, so it is ready even for code that runs during static initialisation.
Lists& lists() {
    static Lists l;
    return l;
}

[[maybe_unused]] const bool registered =
    (statics::onReset("SortingLayers", [] { lists().current = lists().declared; }), true);

} // namespace

void SortingLayers::define(std::vector<std::string> names) {
    lists().declared = withDefault(std::move(names));
    lists().current = lists().declared;
}

void SortingLayers::set(std::vector<std::string> names) {
    lists().current = withDefault(std::move(names));
}

const std::vector<std::string>& SortingLayers::names() {
    return lists().current;
}

int SortingLayers::rank(std::string_view name) {
    const auto& l = lists().current;
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i] == name) return static_cast<int>(i);
    return -1;
}

} // namespace engine
