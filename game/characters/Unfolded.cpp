#include "game/characters/Unfolded.h"

#include "engine/scene/SceneContract.h"

// Placeholder bodies; the behaviour lands with its own change.
namespace park {

void Unfolded::StartEffect(engine::Transform&) {
}
void Unfolded::onEnable() {
}
void Unfolded::onDisable() {
}
void Unfolded::contract(const Unfolded&, engine::SceneContract&) {
}

} // namespace park
