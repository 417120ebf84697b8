#include "game/characters/ShoeAttacher.h"

#include "engine/scene/SceneContract.h"

// Placeholder bodies; the behaviour lands with its own change.
namespace park {

void ShoeAttacher::InteractedWith() {
}
void ShoeAttacher::GoToGround() {
}
void ShoeAttacher::onStart() {
    Interactable::onStart();
}
void ShoeAttacher::contract(const ShoeAttacher& self, engine::SceneContract& need) {
    Interactable::contract(self, need);
}

} // namespace park
