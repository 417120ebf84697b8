#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Statics.h"

namespace engine {
namespace {

std::vector<std::string> withDefault(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    return names;
}

std::vector<std::string>& declared() {
    static std::vector<std::string> d{"Default"};
    return d;
}

std::vector<std::string>& list() {
    static std::vector<std::string> l = declared();
    return l;
}

[[maybe_unused]] const bool registered =
    (statics::onReset("SortingLayers", [] { list() = declared(); }), true);

} // namespace

void SortingLayers::define(std::vector<std::string> names) {
    declared() = withDefault(std::move(names));
    list() = declared();
}

void SortingLayers::set(std::vector<std::string> names) {
    list() = withDefault(std::move(names));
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
