/*
 * Computes where UI objects sit by composing placements from a canvas down to each object. walk
 * does so for whole trees, handing each placement on to the children, while placementOf rebuilds
 * the chain for a single object; both go through ofCanvas and ofChild, so drawing, hit tests and
 * single queries agree. Positions stay in canvas units until Placement::screenRect turns them into
 * pixels.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {
namespace {

void walkTree(SceneObject& object, const Canvas& canvas, const UiLayout::Placement& placement,
              const UiLayout::Visit& visit) {
    visit(object, canvas, placement);
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        SceneObject& child = t.child(i)->object();
        // An inactive child hides its whole subtree. A child with its own canvas is left to walk,
        // which starts from that canvas separately; going down here would visit it twice.
        if (!child.activeInHierarchy() || child.getComponent<Canvas>()) continue;
        walkTree(child, canvas, UiLayout::ofChild(child, placement), visit);
    }
}

} // namespace

ScreenRect UiLayout::Placement::screenRect() const {
    const vec2 half = Screen::size() * 0.5f;
    // Canvas units count from the centre, so half the screen is added to reach the bottom-left
    // origin.
    const vec2 a = half + (origin + scale * rectMin) * pixelsPerUnit;
    const vec2 b = half + (origin + scale * rectMax) * pixelsPerUnit;
    // A negative scale mirrors the element; its rectangle is the same either way round.
    return {glm::min(a, b), glm::max(a, b)};
}

Canvas* UiLayout::canvasOf(const SceneObject& object) {
    return object.getComponentInParent<Canvas>();
}

UiLayout::Placement UiLayout::ofCanvas(const Canvas& canvas) {
    Placement p;
    const vec2 half = canvas.size() * 0.5f;
    p.rectMin = -half;
    p.rectMax = half;
    p.pixelsPerUnit = canvas.scaleFactor();
    return p;
}

UiLayout::Placement UiLayout::ofChild(const SceneObject& child, const Placement& parent) {
    const Transform& t = child.transform();
    const vec3 position = t.localPosition();
    const vec3 scale = t.localScale();
    vec2 localOrigin{position.x, position.y};
    Placement p;
    if (const UiRect* r = child.getComponent<UiRect>()) {
        const vec2 parentSize = parent.rectMax - parent.rectMin;
        // In a parent 800 by 600 centred on its origin, anchor (1, 1) is the point (400, 300); a
        // local position of (-20, -10) puts the pivot at (380, 290).
        localOrigin += parent.rectMin + r->anchor * parentSize;
        // When stretched, size is a difference from the parent: -40 in a parent 800 wide gives
        // 760.
        const vec2 size{r->size.x + (r->stretchWidth ? parentSize.x : 0.0f),
                        r->size.y + (r->stretchHeight ? parentSize.y : 0.0f)};
        // The pivot is the frame's zero point: size 100 with pivot 0.5 spans -50 to 50.
        p.rectMin = -r->pivot * size;
        p.rectMax = p.rectMin + size;
    } else {
        p.rectMin = parent.rectMin;
        p.rectMax = parent.rectMax;
    }
    p.origin = parent.origin + parent.scale * localOrigin;
    p.scale = parent.scale * vec2(scale.x, scale.y);
    p.pixelsPerUnit = parent.pixelsPerUnit;
    return p;
}

UiLayout::Placement UiLayout::placementOf(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    const Canvas* canvas = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        // Stops before adding the canvas's own object, whose placement comes from ofCanvas and not
        // from its transform.
        if ((canvas = t->object().getComponent<Canvas>())) break;
        chain.push_back(&t->object());
    }
    Placement p;
    if (canvas) {
        p = ofCanvas(*canvas);
    } else {
        p.rectMin = -Screen::size() * 0.5f;
        p.rectMax = Screen::size() * 0.5f;
    }
    // The chain was gathered from the object upwards, but each placement needs its parent's first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        p = ofChild(**it, p);
    return p;
}

void UiLayout::walk(const World& world, const Visit& visit) {
    std::vector<Canvas*> canvases;
    world.forEachObject([&](SceneObject& o) {
        if (auto* c = o.getComponent<Canvas>(); c && c->isLive()) canvases.push_back(c);
    });
    // Stable, so canvases with equal sort orders keep the order they were found in.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* c : canvases)
        walkTree(c->object(), *c, ofCanvas(*c), visit);
}

} // namespace engine::ui
