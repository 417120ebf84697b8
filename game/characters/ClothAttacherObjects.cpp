/*
 * Turns the release of a dragged cloth into its outcome. InteractedWith fills a set of callbacks
 * and hands it to dropWornItem, which searches around and below the item and calls back to swap
 * dresses, land on an area, fall to the floor or go home. currentIndexHolding picks from both
 * picture lists: code here that changes it calls showVariant afterwards, so that the sprite and
 * the collider fitted to it follow.
 */
#include "game/characters/ClothAttacherObjects.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneContract.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/Unfolded.h"
#include "game/characters/WornItemDrop.h"
#include "game/interaction/PlacingObjectData.h"

namespace park {

namespace {

// Null for an index below 0 or past the end, so callers test the result instead of the range. With
// 3 names, 0 to 2 give a pointer and 3 gives null.
const std::string* variant(const std::vector<std::string>& sprites, int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return &sprites[static_cast<std::size_t>(index)];
}

// Hidden hands mark a character standing in the panel.
bool handsHidden(const CharacterManager& character) {
    // Without a first hand to look at, the character's own isInCharacterBar flag decides.
    const engine::Transform* hand =
        character.arrayOfHands.empty() ? nullptr : character.arrayOfHands.front().get();
    return hand ? !hand->object().activeInHierarchy() : character.isInCharacterBar;
}

} // namespace

void ClothAttacherObjects::onStart() {
    Interactable::onStart();
    mySpriteRenderer = getComponent<engine::SpriteRenderer>();
}

void ClothAttacherObjects::InteractedWith() {
    const float width = mySpriteRenderer ? mySpriteRenderer->bounds().size().x : 0.0f;
    WornItemDrop how;
    how.wear = [this](CharacterManager& character) {
        // Tested before the swap, so that a refused cloth goes home with both variant numbers
        // untouched.
        if (handsHidden(character)) {
            ResetMe();
            return;
        }
        // With the character in dress 3 and the cloth holding 5, the character ends with 5 and the
        // cloth with 3; both looks are then set from the new numbers.
        std::swap(character.currentDressNumber, currentIndexHolding);
        character.ChangeMyDressTo(character.currentDressNumber);
        showVariant(arrayOfFoldedTextures);
        GoToGround();
    };
    how.onPoint = [this](PlacingObjectData& area, int point, bool downward) {
        placeOnPoint(area, point, downward);
    };
    how.inside = [this](PlacingObjectData& area, bool downward) {
        landInside(area, wornLanding(downward));
    };
    how.toGround = [this] { GoToGround(); };
    how.nothingFound = [this] { ResetMe(); };
    // The near circle's radius is a quarter of the picture's width: 2 units wide gives 0.5.
    // Without a renderer it is 0.
    dropWornItem(*this, 0.25f * width, targetObjectTag, how);
}

void ClothAttacherObjects::placeOnPoint(PlacingObjectData& area, int point, bool downward) {
    landOnPoint(area, point, wornLanding(downward));
    // Used up at the place: it reappears at its start place.
    if (!downward && area.isTouchedObjectReset) vanishAndReappear(*this, startPlace());
}

// originalPosition is relative to initParent while there is one, and is taken as a world position
// otherwise.
engine::vec3 ClothAttacherObjects::startPlace() const {
    const engine::Transform* home = initParent.get();
    return home ? home->transformPoint(originalPosition) : originalPosition;
}

void ClothAttacherObjects::GoToGround() {
    goToNearestGround(*this);
}

void ClothAttacherObjects::open() {
    engine::log::info("Invoke1");
    showVariant(arrayOfunFoldedTextures);
}

void ClothAttacherObjects::holdVariant(int index) {
    currentIndexHolding = index;
    // For a hanging cloth the parent is the point and the parent's parent the area; a cloth with
    // fewer parents counts as not hanging and is shown folded.
    const engine::Transform* point = transform().parent();
    const engine::Transform* area = point ? point->parent() : nullptr;
    const bool hanging = area && area->object().getComponent<Unfolded>();
    showVariant(hanging ? arrayOfunFoldedTextures : arrayOfFoldedTextures);
}

void ClothAttacherObjects::ResetMe() {
    // Home as any item goes home, but a cloth's own reset leaves its drag permission alone.
    const bool allowed = isAllowToDrag;
    Interactable::ResetMe();
    isAllowToDrag = allowed;
}

void ClothAttacherObjects::showVariant(const std::vector<std::string>& sprites) {
    engine::SpriteRenderer* r = mySpriteRenderer.get();
    const std::string* name = variant(sprites, currentIndexHolding);
    // Returns before the sprite or the collider is touched, so the last picture and its box stay
    // matched.
    if (!r || !name) {
        engine::log::error("ClothAttacherObjects on \"{}\": no picture for variant {}",
                           object().path(), currentIndexHolding);
        return;
    }
    r->setSpriteByName(*name);
    fitCollider();
}

void ClothAttacherObjects::fitCollider() {
    const engine::Sprite* sprite = mySpriteRenderer ? mySpriteRenderer->sprite() : nullptr;
    if (!sprite) return;
    // Refitted in place: the shape the physics world holds is the same one, with its trigger
    // flag and the object's layer, so nothing is left dangling and no handle goes stale.
    auto* box = getComponent<engine::BoxCollider>();
    if (!box) box = &object().addComponent<engine::BoxCollider>();
    const engine::vec2 size = mySpriteRenderer->drawnSize();
    // The way from the pivot to the picture's centre. A pivot of (0.5, 0) and a size of 2 by 4
    // give (0, 2); flipY turns that into (0, -2).
    engine::vec2 offset = (engine::vec2(0.5f) - sprite->pivot) * size;
    if (mySpriteRenderer->flipX) offset.x = -offset.x;
    if (mySpriteRenderer->flipY) offset.y = -offset.y;
    box->setSize(size);
    box->setOffset(offset);
}

void ClothAttacherObjects::contract(const ClothAttacherObjects& self, engine::SceneContract& need) {
    Interactable::contract(self, need);
    need.component<engine::SpriteRenderer>("its folded and unfolded pictures");
    need.component<engine::BoxCollider>("refitted to each picture");
    need.require(!self.arrayOfFoldedTextures.empty() && !self.arrayOfunFoldedTextures.empty(),
                 "its folded and unfolded pictures set");
    need.require(variant(self.arrayOfFoldedTextures, self.currentIndexHolding) &&
                     variant(self.arrayOfunFoldedTextures, self.currentIndexHolding),
                 "currentIndexHolding within its pictures");
}

} // namespace park
