/*
 * Gives a pair of shoes its own answers to the outcomes of dropWornItem. One index,
 * currentIndexHolding, selects a picture from each of two lists, and both child renderers, looked
 * up in onStart, are redrawn together when code here changes it. A swap exchanges the numbers
 * first, then redraws the character and the pair, then sends the pair to the floor.
 */
#include "game/characters/ShoeAttacher.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneContract.h"
#include "game/characters/CharacterBarController.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/WornItemDrop.h"
#include "game/interaction/PlacingObjectData.h"

namespace park {

namespace {

// The landing circle of a pair whose first shoe has no picture.
constexpr float kFallbackWidth = 0.25f;

const std::string* variant(const std::vector<std::string>& sprites, int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return &sprites[static_cast<std::size_t>(index)];
}

// Null when the pair has too few children: shoe 1 needs a childCount of at least 2. A child
// without a renderer gives null as well, and show accepts either.
engine::SpriteRenderer* shoeRenderer(const engine::Transform& pair, int k) {
    if (pair.childCount() <= k) return nullptr;
    return pair.child(k)->object().getComponent<engine::SpriteRenderer>();
}

void show(engine::SpriteRenderer* r, const std::vector<std::string>& sprites, int index,
          const engine::SceneObject& pair) {
    // Each shoe is looked up by itself, so one can change while the other is logged and keeps its
    // picture.
    const std::string* name = variant(sprites, index);
    if (r && name)
        r->setSpriteByName(*name);
    else
        engine::log::error("ShoeAttacher on \"{}\": no picture for variant {}", pair.path(), index);
}

} // namespace

void ShoeAttacher::onStart() {
    Interactable::onStart();
    // Child order matters: child 0 takes its pictures from arrayOfShoeTexture1 and child 1 from
    // arrayOfShoeTexture2.
    mySpriteRenderer1 = shoeRenderer(transform(), 0);
    mySpriteRenderer2 = shoeRenderer(transform(), 1);
}

void ShoeAttacher::InteractedWith() {
    // Only the first shoe is measured. The radius passed on below is a quarter of this, so the
    // fallback of 0.25 gives 0.0625.
    const float width = mySpriteRenderer1 ? mySpriteRenderer1->bounds().size().x : kFallbackWidth;
    WornItemDrop how;
    how.wear = [this](CharacterManager& character) {
        // Shoes change even on a character standing in the panel.
        std::swap(character.currentShoeNumber, currentIndexHolding);
        // With the character in pair 1 and this item holding 4, the swap leaves 4 on the character
        // and 1 here, so the redraws must come after it.
        character.ChangeMyShoesTo(character.currentShoeNumber);
        show(mySpriteRenderer1.get(), arrayOfShoeTexture1, currentIndexHolding, object());
        show(mySpriteRenderer2.get(), arrayOfShoeTexture2, currentIndexHolding, object());
        GoToGround();
    };
    how.onPoint = [this](PlacingObjectData& area, int point, bool downward) {
        landOnPoint(area, point, wornLanding(downward));
        // The pair starts to shrink only once it has been landed on the point; a drop by the
        // downward rule does not use it up.
        if (!downward && area.isTouchedObjectReset) vanishAndReappear(*this, startPlace());
    };
    how.inside = [this](PlacingObjectData& area, bool downward) {
        landInside(area, wornLanding(downward));
    };
    how.toGround = [this] { GoToGround(); };
    // Nowhere to go: the pair stays where it was let go, out of the drag layer; over the open
    // panel it would lie hidden behind the bar (and below the view once it closes), so it
    // falls to the floor instead.
    how.nothingFound = [this] {
        // Without a panel in the scene nothing can cover the pair, so it is only re-sorted.
        const CharacterBarController* panel = CharacterBarController::instance.get();
        if (panel && panel->covers(transform().position()))
            GoToGround();
        else
            ChangeMySortingOrderAccordingToWorld();
    };
    dropWornItem(*this, 0.25f * width, targetObjectTag, how);
}

engine::vec3 ShoeAttacher::startPlace() const {
    const engine::Transform* home = initParent.get();
    return home ? home->transformPoint(originalPosition) : originalPosition;
}

// Needs the renderers found by onStart: without them the index is stored, but both shoes log an
// error and no picture changes.
void ShoeAttacher::holdVariant(int index) {
    currentIndexHolding = index;
    show(mySpriteRenderer1.get(), arrayOfShoeTexture1, currentIndexHolding, object());
    show(mySpriteRenderer2.get(), arrayOfShoeTexture2, currentIndexHolding, object());
}

void ShoeAttacher::GoToGround() {
    goToNearestGround(*this);
}

void ShoeAttacher::contract(const ShoeAttacher& self, engine::SceneContract& need) {
    Interactable::contract(self, need);
    const engine::Transform& pair = self.transform();
    // The shoes are visited only when the check for two children passes, since the loop
    // dereferences child(k).
    if (need.children(self.object(), 2, "its two shoes"))
        for (int k = 0; k < 2; ++k)
            need.component<engine::SpriteRenderer>(pair.child(k)->object(), "a shoe's picture");
    need.require(!self.arrayOfShoeTexture1.empty() && !self.arrayOfShoeTexture2.empty(),
                 "its shoe pictures set");
    need.require(variant(self.arrayOfShoeTexture1, self.currentIndexHolding) &&
                     variant(self.arrayOfShoeTexture2, self.currentIndexHolding),
                 "currentIndexHolding within its shoe pictures");
}

} // namespace park
