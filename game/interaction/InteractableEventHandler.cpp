#include "game/interaction/InteractableEventHandler.h"

#include "engine/scene/SceneContract.h"

// Placeholder bodies; the behaviour lands with its own change.
namespace park {

void InteractableEventHandler::StartEffect() {
}
void InteractableEventHandler::EndEffect() {
}
void InteractableEventHandler::onStart() {
}
void InteractableEventHandler::onEnable() {
}
void InteractableEventHandler::onDisable() {
}
void InteractableEventHandler::contract(const InteractableEventHandler&, engine::SceneContract&) {
}

} // namespace park
