#include "fuzz/FuzzWorld.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/Content.h"
#include "engine/scene/EngineTypes.h"
#include "game/register.h"

namespace park::fuzz {
namespace {

engine::World* made = nullptr;

// Before the engine's own statics go (they were made first), so that the leak check at exit
// sees the world's memory freed rather than lost.
void destroyWorld() {
    delete made;
    made = nullptr;
}

} // namespace

engine::World& world() {
    if (!made) {
        engine::statics::resetAll();
        engine::log::setConsoleQuiet(true);
        engine::registerEngineTypes();
        park::registerGame();
        engine::Content::setRoot(PARKPLAY_CONTENT_DIR);
        engine::loadContentLibraries();
        made = new engine::World();
        std::atexit(destroyWorld);
    }
    return *made;
}

} // namespace park::fuzz
