/*
 * Turns one immediate call into a screen item of a single quad and adds it to the current world's
 * draw list. The checks come first, so a refused call leaves the list's items untouched.
 */
#include "engine/render/Gui.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/Sprites.h"

namespace engine::gui {

void drawTexture(Rect rect, std::string_view sprite, vec4 color, int depth) {
    if (!World::exists()) {
        log::error("gui::drawTexture outside a running world");
        return;
    }
    DrawList& list = World::current().module<DrawList>();
    DrawItem item;
    item.space = DrawSpace::Screen;
    // Subtracting puts lower depths later, and so in front: depth -5 gives 2^30 + 5. Clamped, the
    // order stays between 805306368 and 1342177280, which fits an int.
    item.order = DrawList::kImmediateGuiOrder - std::clamp(depth, -kMaxDepth, kMaxDepth);
    item.color = color;
    if (!sprite.empty()) {
        const Sprite* s = Sprites::find(sprite);
        if (!s) {
            // The prefix keeps these keys apart from other reports in the same world.
            if (list.firstReport("gui:" + std::string(sprite)))
                log::error("gui::drawTexture: sprite \"{}\" is not in the sprite manifest", sprite);
            return;
        }
        item.sprite = s->name;
        item.image = s->image;
    }
    std::vector<LocalQuad> quads;
    SpriteGeometry::simple({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, quads);
    // The rectangle is already in screen pixels, so the identity matrix leaves its corners where
    // they are.
    SpriteGeometry::appendVertices(quads, glm::mat4(1.0f), vec2(1.0f), color, item.vertices);
    list.add(std::move(item));
}

} // namespace engine::gui
