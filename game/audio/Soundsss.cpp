/*
 * Tells scene validation that a scene should hold a single Soundsss.
 */
#include "game/audio/Soundsss.h"

#include "engine/scene/SceneContract.h"

namespace park {
void Soundsss::contract(const Soundsss&, engine::SceneContract& need) {
    need.single<Soundsss>();
}

} // namespace park
