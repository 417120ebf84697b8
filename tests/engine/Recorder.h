/*
 * Lets tests check the order of lifecycle calls across objects: each hook appends a line to one
 * list that all recorders share.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace enginetest {

// Records every lifecycle hook it sees as "<object>.<hook>" in one shared journal.
inline std::vector<std::string>& journal() {
    // Lives until the program ends and is not emptied here, so entries from an earlier test remain
    // unless the caller clears them.
    static std::vector<std::string> j;
    return j;
}

class Recorder : public engine::Behaviour {
    ENGINE_COMPONENT(Recorder, engine::Behaviour)

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    void note(const std::string& what) { journal().push_back(name() + "." + what); }
};

} // namespace enginetest
