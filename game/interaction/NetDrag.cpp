#include "game/interaction/NetDrag.h"

#include "engine/scene/SceneContract.h"

// Placeholder bodies; the behaviour lands with its own change.
namespace park {

void NetDrag::StartEffect(engine::Transform&) {
}
void NetDrag::onEnable() {
}
void NetDrag::onDisable() {
}
void NetDrag::onTriggerBegin(engine::Collider&) {
}
void NetDrag::contract(const NetDrag&, engine::SceneContract&) {
}

} // namespace park
