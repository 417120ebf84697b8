/*
 * Flattens the live images and texts into self-contained draw items, in the order UiLayout::walk
 * visits their objects. Each item takes its rectangle from the placement the walk passes in and
 * the rest from the component, so drawing needs no second look at the hierarchy.
 */
#include "engine/ui/UiDrawList.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayout.h"

namespace engine::ui {

std::vector<UiDrawItem> UiDrawList::build(const World& world) {
    std::vector<UiDrawItem> items;
    UiLayout::walk(world,
                   [&](SceneObject& o, const Canvas& canvas, const UiLayout::Placement& placement) {
                       for (const auto& c : o.components()) {
                           if (!c->isLive()) continue;
                           const auto* g = dynamic_cast<const UiGraphic*>(c.get());
                           if (!g) continue;
                           UiDrawItem item;
                           item.object = &o;
                           item.canvasSortOrder = canvas.sortOrder;
                           item.rect = placement.screenRect();
                           item.color = g->color();
                           if (const auto* image = dynamic_cast<const Image*>(g)) {
                               item.kind = UiDrawItem::Kind::Image;
                               item.sprite = image->sprite;
                               item.fill = image->fillAmount();
                           } else if (const auto* text = dynamic_cast<const Text*>(g)) {
                               item.kind = UiDrawItem::Kind::Text;
                               // drawnText() returns a view into the component's string; the item
                               // keeps its own copy.
                               item.text = std::string(text->drawnText());
                               // Text scales by height alone, and a mirrored element keeps a
                               // positive size: font size 36 at 2 pixels per unit and a y scale of
                               // -0.5 gives 36 pixels.
                               item.fontSize = text->fontSize * placement.pixelsPerUnit *
                                               std::abs(placement.scale.y);
                               item.alignment = text->alignment;
                           } else {
                               // A graphic that is neither image nor text yields no item.
                               continue;
                           }
                           items.push_back(std::move(item));
                       }
                   });
    return items;
}

} // namespace engine::ui
