#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/scene/SceneContract.h"

namespace parktest {

// What the contracts of the objects under `root` say they miss, message by message.
inline std::vector<std::string> needs(engine::SceneObject& root) {
    std::vector<std::string> out;
    for (const engine::LoadIssue& i : engine::checkContracts("Test", {&root}))
        out.push_back(i.message);
    return out;
}

// Some line holds `part`.
inline bool mentions(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

} // namespace parktest
