#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/interaction/Interactable.h"

namespace park {

class PlacingObjectData;

// A draggable pretend-play figure: a skeletal body, dress and shoe variants of which one of
// each is worn, two hands that hold items, and an animator. It lives either in the character
// panel (small, "Character_Layer", hands hidden) or in the scene ("Default", hands shown). Its
// drop logic seats it on a free point of an area it may use, stands it on the ground and
// re-sorts the characters around it by depth, or sends it back where the drag began.
class CharacterManager : public Interactable {
    ENGINE_COMPONENT(CharacterManager, Interactable)

    bool isInCharacterBar = true;
    // The worn dress is active, the others inactive.
    std::vector<engine::Ref<engine::SceneObject>> arrayOfDress;
    // Index k of the two shoe arrays is one pair.
    std::vector<engine::Ref<engine::SceneObject>> arrayOfShoes1;
    std::vector<engine::Ref<engine::SceneObject>> arrayOfShoes2;
    int currentDressNumber = 0;
    // Authored; nothing derives it from the shoes' active flags.
    int currentShoeNumber = 0;
    // Find the hands by the arm names when the character starts.
    bool AutoGetParts = false;
    // Slot 0 the left hand holder, slot 1 the right (two slots, empty ones allowed); a
    // holder's first child is the point a held item hangs at.
    std::vector<engine::Ref<engine::Transform>> arrayOfHands{2};
    // The drop areas on the character and its active descendants, found at start.
    std::vector<engine::Ref<PlacingObjectData>> arrayOfBodyParts;

    void InteractedWith() override;
    // currentDressNumber from the dresses' active flags; the last active one wins.
    void GetActiveDressNumber();
    // Wears dress / shoe pair `index`; the current numbers are the caller's to set. An index
    // outside the arrays is logged and changes nothing.
    void ChangeMyDressTo(int index);
    void ChangeMyShoesTo(int index);
    // Animation events: the first after a reset draws that arm in front of (1) or behind
    // (anything else) the whole character.
    void ChangeLeftHandSorting(int orderNumber);
    void ChangeRightHandSorting(int orderNumber);
    void ResetMyAnimatorEventValues();

    // Hands shown (in the scene) or hidden (in the panel).
    void showHands(bool shown);
    // Put back by a restored scene: in the panel (hands hidden, nothing to drop on it) or out
    // in the scene, as a character taken out of the panel is.
    void restoredInPanel(bool inPanel);
    // Items in its hands back to their start places, their loops silenced.
    void sendHeldItemsHome();

    void onCreate() override;
    void onStart() override;

    static void contract(const CharacterManager& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("isInCharacterBar", &CharacterManager::isInCharacterBar);
        v("arrayOfDress", &CharacterManager::arrayOfDress);
        v("arrayOfShoes1", &CharacterManager::arrayOfShoes1);
        v("arrayOfShoes2", &CharacterManager::arrayOfShoes2);
        v("currentDressNumber", &CharacterManager::currentDressNumber, engine::ranges::count);
        v("currentShoeNumber", &CharacterManager::currentShoeNumber, engine::ranges::count);
        v("AutoGetParts", &CharacterManager::AutoGetParts);
        v("arrayOfHands", &CharacterManager::arrayOfHands);
        v("originalScale", &CharacterManager::originalScale);
        v("originalPosition", &CharacterManager::originalPosition);
    }

    // The depth order of a world height: lower stands draw in front.
    static int depthOrder(float y);

private:
    void ResetMyCharacter();
    // The character's own, not the item's: it re-sorts the characters around it too.
    void DetectNearestGround(bool onGround);
    void ChangeMySortingOrderAccordingToWorld();

    // Which listed area a hit collider stands for, tried in list order; true once placed.
    bool tryArea(engine::Collider& hit, bool downward, bool& groundSeen);
    void seat(PlacingObjectData& area, int point);
    // Inside an area without points; one found below (`hitBelow`) is slid down onto.
    void standInside(PlacingObjectData& area, engine::Collider* hitBelow);
    void enableOwnArea(bool enabled);
    void sortArm(const char* path, int orderNumber);

    bool stopRecursion = false;
    bool stopAnimationEvent = false;
};

} // namespace park
