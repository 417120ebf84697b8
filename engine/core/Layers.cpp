/*
 * Keeps one table of layer names for the whole process, in which the position is the layer's
 * number and an empty string marks a free place. index tries find first and claims a place only
 * for a new name.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::array<std::string, Layers::kCount>& names() {
    static std::array<std::string, Layers::kCount> n = [] {
        std::array<std::string, Layers::kCount> a;
        a[Layers::kDefault] = "Default";
        a[1] = "TransparentFX";
        a[Layers::kIgnoreQueries] = "Ignore Queries";
        a[4] = "Water";
        a[Layers::kUI] = "UI";
        return a;
    }();
    return n;
}

} // namespace

int Layers::find(std::string_view name) {
    auto& n = names();
    // Free places are skipped, so an empty name gives -1 and not the first free number.
    for (int i = 0; i < kCount; ++i)
        if (!n[i].empty() && n[i] == name) return i;
    return -1;
}

int Layers::index(std::string_view name) {
    if (int i = find(name); i >= 0) return i;
    auto& n = names();
    // New names start at 8, so a gap lower down, such as 3, is not handed out: the first new name
    // gets 8 and the next 9.
    for (int i = 8; i < kCount; ++i)
        if (n[i].empty()) {
            n[i] = std::string(name);
            return i;
        }
    log::error("no free layer for \"{}\"", name);
    return -1;
}

void Layers::declare(std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        static_cast<void>(index(n));
}

const std::string& Layers::name(int index) {
    // The function returns a reference, so a bad index needs a lasting empty string to refer to.
    static const std::string none;
    return index >= 0 && index < kCount ? names()[index] : none;
}

} // namespace engine
