#include "game/interaction/HingeMachinesObjects.h"

#include "engine/scene/SceneContract.h"

// Placeholder bodies; the behaviour lands with its own change.
namespace park {

void HingeMachinesObjects::onPress() {
}
void HingeMachinesObjects::onDrag() {
}
void HingeMachinesObjects::onRelease() {
}
void HingeMachinesObjects::contract(const HingeMachinesObjects&, engine::SceneContract&) {
}

} // namespace park
