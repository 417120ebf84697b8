#pragma once

#include <functional>

#include "engine/core/FieldTraits.h"
#include "engine/core/World.h"

namespace park::app {

// The state dump of a replay: the clock, the scene, the camera, the preferences and every object
// of the active scene and the kept ones, depth first, with its components' settings.
struct StateDumpSources {
    std::function<engine::Json()> camera; // null when there is none
    std::function<engine::Json()> prefs;  // an object of key → value
};

engine::Json stateDump(engine::World& world, const StateDumpSources& sources);

// The dump of one object, as listed in "objects".
engine::Json objectDump(const engine::SceneObject& object);

} // namespace park::app
