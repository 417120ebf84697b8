#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Statics.h"

namespace engine {
namespace {

std::vector<std::string> defaults() {
    return {"Default", "Character_Layer", "Drag_Layer"};
}

std::vector<std::string>& list() {
    static std::vector<std::string> l = defaults();
    return l;
}

[[maybe_unused]] const bool registered =
    (statics::onReset("SortingLayers", [] { list() = defaults(); }), true);

} // namespace

void SortingLayers::set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    list() = std::move(names);
}

const std::vector<std::string>& SortingLayers::names() {
    return list();
}

int SortingLayers::rank(std::string_view name) {
    const auto& l = list();
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i] == name) return static_cast<int>(i);
    return -1;
}

} // namespace engine
