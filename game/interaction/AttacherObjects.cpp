#include "game/interaction/AttacherObjects.h"

#include "engine/scene/SceneContract.h"

// Placeholder bodies; the behaviour lands with its own change.
namespace park {

void AttacherObjects::InteractedWith() {
}
void AttacherObjects::ResetAttacherObject() {
}
void AttacherObjects::onEnable() {
}
void AttacherObjects::onStart() {
    Interactable::onStart();
}
void AttacherObjects::onUpdate() {
}
void AttacherObjects::contract(const AttacherObjects& self, engine::SceneContract& need) {
    Interactable::contract(self, need);
}

} // namespace park
