#include "engine/input/PointerPick.h"

#include <algorithm>
#include <utility>

#include "engine/core/Renderable.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {

// (sorting layer rank, sorting order) of the frontmost live renderer on the object.
std::pair<int, int> drawRank(const SceneObject& o) {
    std::pair<int, int> best{0, 0};
    bool any = false;
    for (const auto& c : o.components()) {
        if (!c->isLive()) continue;
        const auto* r = dynamic_cast<const Renderable*>(c.get());
        if (!r) continue;
        // An unknown layer draws as "Default"; the renderer reports the name.
        const std::pair<int, int> rank{std::max(SortingLayers::rank(r->sortingLayer()), 0),
                                       r->sortingOrder()};
        if (!any || rank > best) best = rank;
        any = true;
    }
    return best;
}

// The object's place in a depth-first walk: the active scene before the kept objects, then the
// sibling index at every level from the root. A prefix (an ancestor) comes first.
std::vector<int> hierarchyKey(const SceneObject& o) {
    std::vector<int> key;
    for (const Transform* t = &o.transform(); t; t = t->parent())
        key.push_back(t->siblingIndex());
    key.push_back(o.isKept() ? 1 : 0);
    std::reverse(key.begin(), key.end());
    return key;
}

bool usable(const Component* c) {
    return c && c->alive() && c->isAttached() && c->object().activeInHierarchy();
}

} // namespace

bool PointerPick::inFront(const Component& a, const Component& b) {
    const SceneObject& oa = a.object();
    const SceneObject& ob = b.object();
    if (&oa == &ob) return false;
    const float za = oa.transform().position().z;
    const float zb = ob.transform().position().z;
    if (za != zb) return za < zb;
    const auto ra = drawRank(oa);
    const auto rb = drawRank(ob);
    if (ra != rb) return ra > rb;
    return hierarchyKey(oa) > hierarchyKey(ob);
}

Component* PointerPick::topmost(const std::vector<Component*>& candidates) {
    Component* best = nullptr;
    for (Component* c : candidates)
        if (usable(c) && (!best || inFront(*c, *best))) best = c;
    return best;
}

} // namespace engine
