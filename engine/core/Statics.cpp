/*
 * Holds a list of owner names with their reset functions, which resetAll runs in the order the
 * owners first registered.
 */
#include "engine/core/Statics.h"

#include <utility>
#include <vector>

namespace engine::statics {
namespace {

// Built on the first call, so static initializers in other files can register whatever order the
// files are initialized in.
std::vector<std::pair<std::string, std::function<void()>>>& resets() {
    static std::vector<std::pair<std::string, std::function<void()>>> list;
    return list;
}

} // namespace

void onReset(std::string owner, std::function<void()> reset) {
    // Registering an owner again replaces its reset.
    for (auto& [name, fn] : resets())
        if (name == owner) {
            fn = std::move(reset);
            return;
        }
    resets().emplace_back(std::move(owner), std::move(reset));
}

void resetAll() {
    for (auto& [name, fn] : resets())
        fn();
}

} // namespace engine::statics
