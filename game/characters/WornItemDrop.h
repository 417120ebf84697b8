#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "game/interaction/Interactable.h"

namespace park {

class CharacterManager;
class PlacingObjectData;

// What a cloth or a pair of shoes does at each outcome of its drop logic.
struct WornItemDrop {
    // A character it fits lies under the near circle.
    std::function<void(CharacterManager&)> wear;
    // A listed drop area takes it: on a point, or inside when it has none.
    std::function<void(PlacingObjectData&, int point, bool downward)> onPoint;
    std::function<void(PlacingObjectData&, bool downward)> inside;
    // Floor straight below.
    std::function<void()> toGround;
    // Neither test found anything.
    std::function<void()> nothingFound;
};

// How clothes and shoes land on a place: only the near rule sounds, uses them up or plays the
// place's clip (on whatever carries the point, a character holding them included); the place
// is not remembered, and their own animation plays no part.
Interactable::Landing wornLanding(bool downward);

// The drop logic clothes and shoes share. Near circle of `radius`: the first collider that is a
// character tagged `targetTag`, a listed area with room, or a floor decides (a floor re-sorts
// the item where it lies). Then the ray straight down: a listed area with room, or a floor.
// Unlike an item's, an area is used whether or not its component is enabled.
void dropWornItem(Interactable& item, float radius, const std::string& targetTag,
                  const WornItemDrop& how);

// Falls (over 0.5 s, in y only) to the nearest active object tagged "Ground", wherever it lies,
// and re-sorts by height on landing. Without any floor in the scene the item stays where it is,
// re-sorted by its height at once, rather than hang in the drag layer.
void goToNearestGround(Interactable& item);

// Shrinks away in 0.25 s, then reappears at `home` (world), off any place, growing back to its
// own scale over 1 s.
void vanishAndReappear(Interactable& item, engine::vec3 home);

} // namespace park
