#include "game/characters/ClothAttacherObjects.h"

#include "engine/scene/SceneContract.h"

// Placeholder bodies; the behaviour lands with its own change.
namespace park {

void ClothAttacherObjects::InteractedWith() {
}
void ClothAttacherObjects::GoToGround() {
}
void ClothAttacherObjects::open() {
}
void ClothAttacherObjects::ResetMe() {
}
void ClothAttacherObjects::onStart() {
    Interactable::onStart();
}
void ClothAttacherObjects::contract(const ClothAttacherObjects& self, engine::SceneContract& need) {
    Interactable::contract(self, need);
}

} // namespace park
