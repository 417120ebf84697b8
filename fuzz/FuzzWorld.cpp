#include "fuzz/FuzzWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/Content.h"
#include "engine/scene/EngineTypes.h"
#include "game/register.h"

namespace park::fuzz {

engine::World& world() {
    // Never destroyed: at exit the engine's own statics may already be gone. It stays
    // reachable, so the leak check does not count it.
    static engine::World* made = [] {
        engine::statics::resetAll();
        engine::log::setConsoleQuiet(true);
        engine::registerEngineTypes();
        park::registerGame();
        engine::Content::setRoot(PARKPLAY_CONTENT_DIR);
        engine::loadContentLibraries();
        return new engine::World();
    }();
    return *made;
}

} // namespace park::fuzz
