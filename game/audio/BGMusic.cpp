/*
 * Passes the role of kept music from one object to the next through the static `bg`.
 */
#include "game/audio/BGMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/scene/SceneContract.h"

namespace park {

void BGMusic::onStart() {
    // The comparison stops an object that is already the kept one from destroying itself.
    if (bg && bg.get() != &object()) world().destroy(bg);
    bg = &object();
    world().keepAcrossScenes(object());
}

void BGMusic::contract(const BGMusic&, engine::SceneContract& need) {
    need.component<engine::AudioSource>("a source playing its music");
}

} // namespace park
