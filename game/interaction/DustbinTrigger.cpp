#include "game/interaction/DustbinTrigger.h"

#include "engine/scene/SceneContract.h"

// Placeholder bodies; the behaviour lands with its own change.
namespace park {

void DustbinTrigger::onTriggerBegin(engine::Collider&) {
}
void DustbinTrigger::contract(const DustbinTrigger&, engine::SceneContract&) {
}

} // namespace park
