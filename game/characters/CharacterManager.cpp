#include "game/characters/CharacterManager.h"

#include "engine/scene/SceneContract.h"

namespace park {

void CharacterManager::GetActiveDressNumber() {
    for (std::size_t i = 0; i < arrayOfDress.size(); ++i)
        if (arrayOfDress[i] && arrayOfDress[i]->activeSelf())
            currentDressNumber = static_cast<int>(i);
}

void CharacterManager::ChangeMyDressTo(int index) {
    for (auto& dress : arrayOfDress)
        if (dress) dress->setActive(false);
    if (index >= 0 && index < static_cast<int>(arrayOfDress.size()) && arrayOfDress[index])
        arrayOfDress[index]->setActive(true);
}

void CharacterManager::ChangeMyShoesTo(int index) {
    for (std::size_t k = 0; k < arrayOfShoes1.size(); ++k) {
        if (arrayOfShoes1[k]) arrayOfShoes1[k]->setActive(false);
        if (k < arrayOfShoes2.size() && arrayOfShoes2[k]) arrayOfShoes2[k]->setActive(false);
    }
    const auto i = static_cast<std::size_t>(index);
    if (index < 0) return;
    if (i < arrayOfShoes1.size() && arrayOfShoes1[i]) arrayOfShoes1[i]->setActive(true);
    if (i < arrayOfShoes2.size() && arrayOfShoes2[i]) arrayOfShoes2[i]->setActive(true);
}

} // namespace park

// Placeholder bodies; the behaviour lands with its own change.
namespace park {

void CharacterManager::InteractedWith() {
}
void CharacterManager::ChangeLeftHandSorting(int) {
}
void CharacterManager::ChangeRightHandSorting(int) {
}
void CharacterManager::ResetMyAnimatorEventValues() {
}
void CharacterManager::ResetMyCharacter() {
}
void CharacterManager::DetectNearestGround(bool) {
}
void CharacterManager::ChangeMySortingOrderAccordingToWorld() {
}
void CharacterManager::onCreate() {
    Interactable::onCreate();
}
void CharacterManager::onStart() {
    Interactable::onStart();
}
void CharacterManager::contract(const CharacterManager& self, engine::SceneContract& need) {
    Interactable::contract(self, need);
}

} // namespace park
