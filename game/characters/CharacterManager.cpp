/*
 * Decides where a dropped character ends up and keeps its drawing order, hands and clothes in step
 * with that place. InteractedWith first tries the areas and ground close to the character, then
 * those straight below, and falls back to ResetMyCharacter. Areas pass through tryArea to seat or
 * standInside; ground leads to ChangeMySortingOrderAccordingToWorld, which re-sorts the neighbours
 * too. isInCharacterBar tells panel from scene and has to change together with the hands and the
 * character's own drop area. onCreate must size the hand slots before onStart fills them by index.
 */
#include "game/characters/CharacterManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteMesh.h"
#include "engine/scene/SceneContract.h"
#include "engine/tween/Tween.h"
#include "game/characters/CharacterBarController.h"
#include "game/input/ItemMover.h"
#include "game/input/MainScript.h"
#include "game/interaction/PlacingObjectData.h"

namespace park {

using engine::vec2;
using engine::vec3;

namespace {

constexpr const char* kGroundTag = "Ground";
constexpr const char* kItemLayer = "InteractableObject";
constexpr const char* kSceneLayer = "Default";
constexpr const char* kPanelLayer = "Character_Layer";
// Radius of the first search of a drop, around the character's position, for areas and ground
// alike.
constexpr float kNearRadius = 0.15f;
constexpr float kGroundProbeRadius = 0.1f;
// Grounds this far from the character or farther are never its ground.
constexpr float kGroundReach = 100.0f;
// The radius finds colliders, the reach then limits how far a found character's own position may
// lie: a large collider can touch the circle while its owner stands well away.
constexpr float kNeighbourRadius = 0.6f;
constexpr float kNeighbourReach = 2.0f;
// A drag that began this low began in the panel, which lies at the bottom of the screen.
constexpr float kPanelTop = -3.5f;
constexpr float kSlideToSeat = 0.25f;
constexpr float kSlideIntoArea = 0.5f;
constexpr float kFallToGround = 0.5f;
const vec2 kDown{0.0f, -1.0f};

// A sum of drawing orders, held within the int range.
int clampToInt(std::int64_t v) {
    // The clamp has to come before the cast: narrowing a 64-bit value outside the int range would
    // give an unrelated order.
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Query results are good only until something is destroyed; landing keeps handles instead.
std::vector<engine::Ref<engine::Collider>> handles(const std::vector<engine::Collider*>& found) {
    // Each handle must be tested before use, since placing the character may destroy an object
    // found earlier.
    return {found.begin(), found.end()};
}

// The active transforms of a hierarchy, the root included, parents before their children.
template <class F>
void walkActive(engine::Transform& t, F&& visit) {
    // An inactive object hides its whole branch from the visitor, even children whose own flag is
    // on.
    if (!t.object().activeInHierarchy()) return;
    visit(t);
    for (int i = 0; i < t.childCount(); ++i)
        walkActive(*t.child(i), visit);
}

} // namespace

void CharacterManager::onCreate() {
    // Unlike other items, a character keeps its authored originalScale and originalPosition.
    object().setLayer(engine::Layers::index(kItemLayer));
    // Guarantees slots 0 and 1, which onStart writes by index; a shorter authored list gains empty
    // slots.
    if (arrayOfHands.size() < 2) arrayOfHands.resize(2);
}

void CharacterManager::onStart() {
    Interactable::onStart();
    if (AutoGetParts) {
        walkActive(transform(), [this](engine::Transform& t) {
            const std::string& name = t.object().name();
            // Slot 0 is left, 1 is right, -1 any other part. Should a name occur twice, the one
            // visited later wins.
            const int slot = name == "LeftArm_3" ? 0 : name == "RightArm_3" ? 1 : -1;
            if (slot < 0) return;
            if (t.childCount() == 0) {
                engine::log::error("CharacterManager on \"{}\": \"{}\" holds no hand",
                                   object().path(), name);
                return;
            }
            // The hand is the arm's first child, so the order of children under the arm matters.
            // An arm that is not found leaves the authored slot as it was.
            arrayOfHands[static_cast<std::size_t>(slot)] = t.child(0);
        });
    }
    // Emptied first, so that a repeated start would not list the same areas twice.
    arrayOfBodyParts.clear();
    for (PlacingObjectData* area : object().getComponentsInChildren<PlacingObjectData>())
        arrayOfBodyParts.emplace_back(area);
    // Replaces the authored dress number whenever a dress is active, so the number agrees with
    // what is shown.
    GetActiveDressNumber();
}

// ---- dresses and shoes ----------------------------------------------------------------------

void CharacterManager::GetActiveDressNumber() {
    // Runs through the whole list without stopping: flags off, on, on give 2. With no dress active
    // the number keeps its former value.
    for (std::size_t i = 0; i < arrayOfDress.size(); ++i)
        if (arrayOfDress[i] && arrayOfDress[i]->activeSelf())
            currentDressNumber = static_cast<int>(i);
}

void CharacterManager::ChangeMyDressTo(int index) {
    // A wrong index leaves the character dressed rather than bare.
    if (index < 0 || index >= static_cast<int>(arrayOfDress.size())) {
        engine::log::error("CharacterManager on \"{}\": no dress {} of {}", object().path(), index,
                           arrayOfDress.size());
        return;
    }
    // All off before one on, so at most one dress is left active, and choosing the worn dress
    // again still ends with it shown.
    for (auto& dress : arrayOfDress)
        if (dress) dress->setActive(false);
    if (arrayOfDress[static_cast<std::size_t>(index)])
        arrayOfDress[static_cast<std::size_t>(index)]->setActive(true);
}

void CharacterManager::ChangeMyShoesTo(int index) {
    if (index < 0 || index >= static_cast<int>(arrayOfShoes1.size())) {
        engine::log::error("CharacterManager on \"{}\": no shoe pair {} of {}", object().path(),
                           index, arrayOfShoes1.size());
        return;
    }
    // The first array sets the number of pairs. The second may be shorter or have empty slots,
    // hence the bounds test before each use.
    for (std::size_t k = 0; k < arrayOfShoes1.size(); ++k) {
        if (arrayOfShoes1[k]) arrayOfShoes1[k]->setActive(false);
        if (k < arrayOfShoes2.size() && arrayOfShoes2[k]) arrayOfShoes2[k]->setActive(false);
    }
    const auto i = static_cast<std::size_t>(index);
    if (arrayOfShoes1[i]) arrayOfShoes1[i]->setActive(true);
    if (i < arrayOfShoes2.size() && arrayOfShoes2[i]) arrayOfShoes2[i]->setActive(true);
}

// ---- hands ----------------------------------------------------------------------------------

void CharacterManager::showHands(bool shown) {
    for (auto& hand : arrayOfHands)
        if (hand) hand->object().setActive(shown);
}

void CharacterManager::sendHeldItemsHome() {
    for (auto& hand : arrayOfHands) {
        if (!hand || hand->childCount() == 0) continue;
        // Items hang one level below the holder, under its first child, not on the holder itself.
        engine::Transform& holding = *hand->child(0);
        // Collected first: an item whose start place is this hand stays in it.
        std::vector<Interactable*> held;
        // Children without an Interactable are part of the hand and stay.
        for (int k = 0; k < holding.childCount(); ++k)
            if (auto* it = holding.child(k)->object().getComponent<Interactable>())
                held.push_back(it);
        for (Interactable* it : held) {
            it->StopLoopSound();
            it->ResetMe();
        }
    }
}

void CharacterManager::restoredInPanel(bool inPanel) {
    isInCharacterBar = inPanel;
    // Off the item layer, a panel character is not found by the neighbour query, which looks at
    // that layer alone. Position, parent and scale are not touched here.
    object().setLayer(inPanel ? engine::Layers::kDefault : engine::Layers::index(kItemLayer));
    showHands(!inPanel);
    enableOwnArea(!inPanel);
}

void CharacterManager::enableOwnArea(bool enabled) {
    if (auto* own = getComponent<PlacingObjectData>()) own->setEnabled(enabled);
}

// ---- drop logic -----------------------------------------------------------------------------

void CharacterManager::InteractedWith() {
    // The character counts as out in the scene before any place is tried, because the sorting
    // below skips panel characters. ResetMyCharacter takes this back if it returns to the panel.
    object().setLayer(engine::Layers::index(kItemLayer));
    isInCharacterBar = false;
    showHands(true);
    enableOwnArea(true);

    if (!isAllowToChangeAnimation) {
        // Something placed on the character drives its animation: it only stands.
        DetectNearestGround(true);
        return;
    }

    const vec3 p = transform().position();
    bool groundHere = false;
    // Every close collider gets its turn as an area before ground counts, so a seat in front of
    // the floor wins whatever order the query returns.
    for (const auto& c : handles(engine::Physics::overlapCircle(vec2(p), kNearRadius)))
        if (c && tryArea(*c, false, groundHere)) return;
    if (groundHere) {
        ChangeMySortingOrderAccordingToWorld();
        return;
    }

    // Copied to handles for the same reason as the close hits: tryArea can change the scene
    // between two of them.
    std::vector<engine::Ref<engine::Collider>> below;
    for (const engine::RaycastHit& hit : engine::Physics::raycastAll(vec2(p), kDown))
        below.emplace_back(hit.collider);
    bool groundBelow = false;
    for (const auto& c : below)
        if (c && tryArea(*c, true, groundBelow)) return;
    // Only ground lies below. Passing false skips the close probe, as a wider circle has just been
    // searched.
    if (groundBelow) {
        DetectNearestGround(false);
        return;
    }
    ResetMyCharacter();
}

bool CharacterManager::tryArea(engine::Collider& hit, bool downward, bool& groundSeen) {
    // Unlike an item, a character does not ask whether the area is enabled.
    auto* area = hit.getComponent<PlacingObjectData>();
    // A collider that carries an area is never taken for ground, even if it has the ground tag.
    if (!area) {
        if (hit.object().compareTag(kGroundTag)) groundSeen = true;
        return false;
    }
    // Only areas listed for this character accept it. A listed area whose points are all taken
    // does not end the search, so the caller goes on to its next hit.
    for (std::size_t j = 0; j < arrayOfAreasToCollideWith.size(); ++j) {
        if (arrayOfAreasToCollideWith[j].get() != &hit) continue;
        engine::log::info(downward ? "We raycasted and get an area with points or nor.."
                                   : "Object is dragged inside an area");
        if (area->arrayOfPoints.empty()) {
            standInside(*area, downward ? &hit : nullptr);
            return true;
        }
        // Takes the index in this character's list, not the area itself; -1 means no point is
        // available.
        const int p = FindNearestAvailableChildPointInArea(static_cast<int>(j));
        if (p != -1 && area->arrayOfPoints[static_cast<std::size_t>(p)]) {
            seat(*area, p);
            return true;
        }
    }
    return false;
}

void CharacterManager::standInside(PlacingObjectData& area, engine::Collider* hitBelow) {
    engine::Transform& t = transform();
    t.setParent(&area.transform(), true);
    // Set after the reparenting, since a local scale is relative to the new parent.
    t.setLocalScale(originalScale);
    ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), kSceneLayer);
    // Null for an area found close by, where the character stays as dropped. For one below, only
    // the height changes: dropped at x 2, y 3 over an area at y -1, it slides to (2, -1, 0).
    if (hitBelow) {
        const float y = hitBelow->transform().position().y;
        engine::tween::move(t, vec3(t.position().x, y, 0.0f), kSlideIntoArea);
    }
    lastInteractedWithObject = &area.object();
}

void CharacterManager::seat(PlacingObjectData& area, int point) {
    engine::Ref<engine::Transform> target = area.arrayOfPoints[static_cast<std::size_t>(point)];
    PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType,
                                area.myAudioSource.get());
    engine::Transform& t = transform();
    t.setParent(target.get(), true);
    t.setLocalScale(originalScale);
    ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), kSceneLayer);
    // The callback runs after the slide, when area or point may be gone, so it holds handles and
    // tests both.
    engine::Ref<PlacingObjectData> place = &area;
    // In the seat's own space: a seat that moves meanwhile (a ride's queue, a turning ride)
    // still ends with the character on it.
    engine::tween::localMove(t, vec3(0.0f), kSlideToSeat).onComplete([place, target] {
        if (place && target) place->PlayObjectPlacedEvent(*target);
    });
    // An area without a clip leaves the current animation running.
    if (!area.clipToPlay.empty()) playOwnAnimation(area.clipToPlay);
    lastInteractedWithObject = &area.object();
}

void CharacterManager::DetectNearestGround(bool onGround) {
    const vec3 p = transform().position();
    if (onGround) {
        // Plain pointers are enough here: the loop only reads tags until it sorts, and then
        // returns at once.
        for (engine::Collider* c : engine::Physics::overlapCircle(vec2(p), kGroundProbeRadius))
            if (c->object().compareTag(kGroundTag)) {
                ChangeMySortingOrderAccordingToWorld();
                return;
            }
    }
    engine::SceneObject* ground = nullptr;
    float nearest = kGroundReach;
    for (const engine::RaycastHit& hit : engine::Physics::raycastAll(vec2(p), kDown)) {
        engine::SceneObject& o = hit.collider->object();
        if (!o.compareTag(kGroundTag)) continue;
        // Measured to the ground object's own position, not to where the ray meets it. From (0, 0,
        // 0), a ground placed at (3, -4, 0) is 5 away and loses to one at (0, -4.5, 0), which is
        // 4.5 away.
        const float d = glm::distance(o.transform().position(), p);
        if (d < nearest) {
            nearest = d;
            ground = &o;
        }
    }
    if (!ground) {
        // No floor in reach: it stays where it was let go, but leaves the drag layer and takes
        // the size and depth of that height.
        ChangeMySortingOrderAccordingToWorld();
        return;
    }
    // Scale and depth come from the height, so sorting waits until the fall ends; the handle
    // covers a character destroyed on the way.
    engine::Ref<CharacterManager> self = this;
    engine::tween::moveY(transform(), ground->transform().position().y, kFallToGround)
        .onComplete([self] {
            if (self) self->ChangeMySortingOrderAccordingToWorld();
        });
}

int CharacterManager::depthOrder(float y) {
    return MainScript::depthOrderOf(y);
}

void CharacterManager::ChangeMySortingOrderAccordingToWorld() {
    // Without a mover in the scene the scale stays as it is, but the sorting below still runs.
    if (ItemMover* mover = ItemMover::instance.get())
        mover->ChangeMyScaleAccordingToWorld(transform());
    const vec3 here = transform().position();
    const int layer = engine::Layers::find(kItemLayer);
    // Handles again, because sorting other characters happens while the list is being read.
    const auto found = handles(
        engine::Physics::overlapCircle(vec2(here), kNeighbourRadius, engine::Layers::mask(layer)));
    // Counts the characters sorted so far and separates those at equal depth.
    std::int64_t k = 0;
    bool sortedSelf = false;
    auto sort = [&k](CharacterManager& other) {
        ++k;
        // Depth weighs 42 a step, the count 10. At depth 5 the first and second get 220 and 230;
        // at depth 6 the first gets 262. One depth step thus outweighs a lead of up to four in the
        // count. The sum is 64-bit so that it cannot overflow before the clamp.
        const std::int64_t d = depthOrder(other.transform().position().y);
        other.ChangeMySortingOrderAccordingToPlace(clampToInt(10 * k + 42 * d), kSceneLayer);
    };
    // Backwards, so the collider the query returned last gets the lowest count.
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        if (!*it) continue;
        auto* other = (*it)->getComponent<CharacterManager>();
        // A character returned to the panel by ResetMyCharacter is still on the item layer, so the
        // query can find it; the flag keeps it out of the scene's order.
        if (!other || other->isInCharacterBar) continue;
        if (glm::distance(other->transform().position(), here) > kNeighbourReach) continue;
        if (other == this) {
            // Two colliders on one character sort it once.
            if (sortedSelf) continue;
            sortedSelf = true;
        }
        sort(*other);
    }
    // A character whose collider the query missed still leaves the drag layer.
    if (!sortedSelf && !isInCharacterBar) sort(*this);
}

void CharacterManager::ResetMyCharacter() {
    engine::log::info("Resetting the Character Position.");
    engine::Transform& t = transform();
    // Upright again before either way back, since neither branch sets the rotation.
    t.setRotation(originalRotation);

    CharacterBarController* bar = CharacterBarController::instance.get();
    engine::Transform* stand = nullptr;
    // Judged by where the drag began, not where it ended: a start at y -4 leads to the panel, one
    // at -3 back into the scene.
    if (bar && ItemMover::previousPosition.y <= kPanelTop) {
        const int i = bar->FindTheNearestChild_WithoutParent(t);
        // An index outside the list or an empty entry leaves no stand, and the character then
        // takes the scene branch instead.
        if (i >= 0 && i < static_cast<int>(bar->arrayOfStandingPoints.size()))
            stand = bar->arrayOfStandingPoints[static_cast<std::size_t>(i)].get();
        if (!stand)
            engine::log::error("CharacterManager on \"{}\": the panel has no standing point {}",
                               object().path(), i);
    }

    if (stand) {
        t.setParent(stand, true);
        // Zero in the stand's own space puts it exactly on the point. The lines after it undo the
        // scene state that InteractedWith set.
        t.setLocalPosition(vec3(0.0f));
        isInCharacterBar = true;
        ChangeMySortingOrderAccordingToPlace(initSortingOrder, kPanelLayer);
        // Back in the panel as the panel itself takes a character in: what its hands held
        // goes home (hidden with the hands it would be lost), hands hidden, nothing to drop on
        // it there.
        sendHeldItemsHome();
        showHands(false);
        enableOwnArea(false);
    } else {
        // Detached first, so that no earlier parent carries it along after it is put back.
        t.setParent(nullptr, true);
        t.setPosition(ItemMover::previousPosition);
        // InteractedWith can end up here again. The first pass sets the flag and retries; a nested
        // pass finds it set, only moves the character back, and so ends the loop.
        if (!stopRecursion) {
            // Settles where it was picked up; a second failure leaves it there.
            stopRecursion = true;
            InteractedWith();
        }
        // Cleared on each pass through this branch, so the next drop has its own retry.
        stopRecursion = false;
    }
    if (bar) {
        const float s = bar->CharacterScalingUpFactor;
        t.setLocalScale(vec3(s, s, 1.0f));
    }
}

// ---- animation events -----------------------------------------------------------------------

void CharacterManager::sortArm(const char* path, int orderNumber) {
    // One flag serves both arms: once either has been sorted, events for both are ignored until
    // ResetMyAnimatorEventValues.
    if (stopAnimationEvent) return;
    stopAnimationEvent = true;
    // With orders from 10 to 24 on the character, 1 gives 25 and anything else gives 9. Widened
    // first, so that one step past the int limits does not overflow.
    const std::int64_t order = orderNumber == 1 ? std::int64_t{GetHighestSortingOrder()} + 1
                                                : std::int64_t{GetLowesetSortingOrder()} - 1;
    engine::Transform* arm = transform().find(path);
    auto* mesh = arm ? arm->object().getComponent<engine::SpriteMesh>() : nullptr;
    if (!mesh) {
        engine::log::error("CharacterManager on \"{}\": no sprite mesh \"{}\"", object().path(),
                           path);
        return;
    }
    mesh->setSortingOrder(clampToInt(order));
}

void CharacterManager::ChangeLeftHandSorting(int orderNumber) {
    sortArm("SpriteMeshes/LeftArm_2", orderNumber);
}

void CharacterManager::ChangeRightHandSorting(int orderNumber) {
    sortArm("SpriteMeshes/RightArm_2", orderNumber);
}

void CharacterManager::ResetMyAnimatorEventValues() {
    // Must run before each new arm change, or the next event has no effect.
    stopAnimationEvent = false;
}

// ---- scene contract -------------------------------------------------------------------------

void CharacterManager::contract(const CharacterManager& self, engine::SceneContract& need) {
    Interactable::contract(self, need);
    // A drag from the panel that finds nothing goes back to it.
    need.single<CharacterBarController>();
    need.component<engine::Animator>("the clips its seats play");
    for (const char* arm : {"SpriteMeshes/LeftArm_2", "SpriteMeshes/RightArm_2"}) {
        const engine::Transform* t = self.transform().find(arm);
        // The same paths that sortArm looks up; renaming an arm means changing both places.
        need.require(t && t->object().getComponent<engine::SpriteMesh>(),
                     fmt::format("a sprite mesh \"{}\" for its arm sorting", arm));
    }

    if (self.AutoGetParts) {
        for (const char* arm : {"LeftArm_3", "RightArm_3"}) {
            bool found = false;
            // A stack of parts still to visit. The order does not matter, as only the presence of
            // the arm is asked.
            std::vector<const engine::Transform*> todo{&self.transform()};
            while (!todo.empty() && !found) {
                const engine::Transform* t = todo.back();
                todo.pop_back();
                // The name alone is not enough: the arm needs a child, because onStart takes the
                // first one as the hand.
                found = t->object().name() == arm && t->childCount() > 0;
                for (int i = 0; i < t->childCount(); ++i)
                    todo.push_back(t->child(i));
            }
            need.require(found, fmt::format("\"{}\" with its hand as first child", arm));
        }
    } else {
        need.require(self.arrayOfHands.size() == 2, "two hand slots");
        // Stops at two even for a longer list, as only two slots have a meaning and a name to
        // report.
        for (std::size_t i = 0; i < self.arrayOfHands.size() && i < 2; ++i)
            if (const engine::Transform* hand =
                    need.set(self.arrayOfHands[i], i == 0 ? "arrayOfHands[0]" : "arrayOfHands[1]"))
                need.children(hand->object(), 1, "the point a held item hangs at");
    }

    // Index k is one pair, so each first shoe needs an entry at its index; extra second shoes do
    // no harm.
    need.require(self.arrayOfShoes2.size() >= self.arrayOfShoes1.size(),
                 "arrayOfShoes2 at least as long as arrayOfShoes1");
    // With no dresses any number passes; with three it must be 0 to 2.
    need.require(self.arrayOfDress.empty() ||
                     (self.currentDressNumber >= 0 &&
                      self.currentDressNumber < static_cast<int>(self.arrayOfDress.size())),
                 "currentDressNumber within arrayOfDress");
    need.require(self.arrayOfShoes1.empty() ||
                     (self.currentShoeNumber >= 0 &&
                      self.currentShoeNumber < static_cast<int>(self.arrayOfShoes1.size())),
                 "currentShoeNumber within the shoe arrays");
    for (const auto* list : {&self.arrayOfDress, &self.arrayOfShoes1, &self.arrayOfShoes2}) {
        // Chosen by the list's address, so that a report names the array with the empty entry.
        const char* setting = list == &self.arrayOfDress    ? "arrayOfDress"
                              : list == &self.arrayOfShoes1 ? "arrayOfShoes1"
                                                            : "arrayOfShoes2";
        for (const auto& entry : *list)
            need.set(entry, setting);
    }
}

} // namespace park
