#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Which of the colliders under the pointer a press lands on: the one nearest the camera
// (smallest world z of its object), then the one drawn in front (highest sorting layer, then
// highest sorting order among its object's live renderers; an object without one counts as the
// "Default" layer, order 0), then the last in hierarchy order.
class PointerPick {
public:
    // The winner; destroyed, inactive and null candidates are passed over. None when empty.
    static Component* topmost(const std::vector<Component*>& candidates);
    // Whether `a` is picked before `b`.
    static bool inFront(const Component& a, const Component& b);
};

} // namespace engine
