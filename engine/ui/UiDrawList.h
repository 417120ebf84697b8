#pragma once

#include <vector>

#include "engine/ui/UiDrawItem.h"

namespace engine {
class World;
}

namespace engine::ui {

// The UI of a world in draw order, back to front: canvases by sort order, then hierarchy
// order; on one object its images and texts in component order. Only active, enabled elements.
class UiDrawList {
public:
    static std::vector<UiDrawItem> build(const World& world);
};

} // namespace engine::ui
