/*
 * Gathers a frame's draw items and hands them out sorted. `clear` empties the list at the start of
 * the frame, `add` takes items from other code, and `draw` collects the scene's renderers and
 * records the camera's view. Sorting waits until a list is read: changes only mark it unsorted,
 * and the first reader pays for the sort.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Items added from outside sort after the scene's renderers on equal keys, whatever the order
// of the modules.
constexpr std::uint64_t kAddedSequence = std::uint64_t{1} << 40;

// Items are large; the keys are sorted and each item moved once.
struct Key {
    int layerRank;
    int order;
    float z;
    std::uint64_t sequence;
    std::size_t index;
};

// At equal rank and order, z = 3 comes before z = 1. The sequence settles full ties, which matters
// because std::sort does not keep equal elements in place.
bool drawnBefore(const Key& a, const Key& b) {
    if (a.layerRank != b.layerRank) return a.layerRank < b.layerRank;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.sequence < b.sequence;
}

// Layer and z play no part on the screen; only order and the sequence given by `add` count.
bool screenBefore(const Key& a, const Key& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
}

template <class Before>
void sortItems(std::vector<DrawItem>& items, Before before) {
    std::vector<Key> keys;
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& d = items[i];
        keys.push_back({d.layerRank, d.order, d.z, d.sequence, i});
    }
    std::sort(keys.begin(), keys.end(), before);
    std::vector<DrawItem> sorted;
    sorted.reserve(items.size());
    // Each index occurs once in the keys, so no item is moved from twice.
    for (const Key& k : keys)
        sorted.push_back(std::move(items[k.index]));
    items = std::move(sorted);
}

} // namespace

void DrawList::clear() {
    // Last frame's items lend their buffers to this frame's, so that a steady scene builds its
    // list without asking the heap; no more are kept than the last frame used.
    const std::size_t used = worldItems_.size() + screenItems_.size();
    for (auto* items : {&worldItems_, &screenItems_})
        for (DrawItem& item : *items)
            spare_.push_back(std::move(item));
    // Trimmed from the front, where the oldest spares are. With 95 left over and 10 items used,
    // the 95 go and the 10 just returned stay.
    if (spare_.size() > used) spare_.erase(spare_.begin(), spare_.end() - static_cast<long>(used));
    worldItems_.clear();
    screenItems_.clear();
    worldSorted_ = screenSorted_ = true;
    // Numbering restarts with each frame, as sequences are only compared within one.
    added_ = 0;
}

DrawItem DrawList::freshItem() {
    DrawItem item;
    if (spare_.empty()) return item;
    DrawItem& old = spare_.back();
    // Only the buffers are taken over; the other fields keep their defaults, so nothing of the old
    // item shows through. Clearing drops the contents but keeps the capacity.
    item.vertices = std::move(old.vertices);
    item.vertices.clear();
    item.sprite = std::move(old.sprite);
    item.sprite.clear();
    item.image = std::move(old.image);
    item.image.clear();
    spare_.pop_back();
    return item;
}

void DrawList::add(DrawItem item) {
    // Replaces any sequence the caller set. Collected items count up from 0 and stay far below
    // this base.
    item.sequence = kAddedSequence + added_++;
    if (item.space == DrawSpace::Screen) {
        screenItems_.push_back(std::move(item));
        screenSorted_ = false;
    } else {
        worldItems_.push_back(std::move(item));
        worldSorted_ = false;
    }
}

void DrawList::draw() {
    collect();
    // Reset first, so that a frame without a camera does not keep the last one's rectangle and
    // background.
    view_ = View{};
    view_.screenSize = Screen::size();
    if (const Camera* cam = Camera::main()) {
        const Camera::ViewRect r = cam->viewRect();
        view_.hasCamera = true;
        view_.min = r.min;
        view_.max = r.max;
        view_.background = cam->background;
    }
}

void DrawList::collect() {
    const TypeInfo& rendererType = typeInfoOf<Renderer>();
    std::uint64_t sequence = 0;
    world().forEachObject([&](SceneObject& o) {
        for (const auto& c : o.components()) {
            // The type check is what makes the static_cast below valid.
            if (!c->isLive() || !c->typeInfo().isA(rendererType)) continue;
            const auto& r = static_cast<const Renderer&>(*c);
            DrawItem item = freshItem();
            item.layer = r.drawingLayer();
            item.layerRank = r.sortingRank();
            item.order = r.sortingOrder();
            item.z = r.transform().position().z;
            // Counted even if the renderer then draws nothing; gaps do no harm, as only the order
            // matters.
            item.sequence = sequence++;
            item.source = Ref<Component>(c.get());
            if (r.fillDrawItem(item)) worldItems_.push_back(std::move(item));
        }
    });
    worldSorted_ = false;
}

const std::vector<DrawItem>& DrawList::worldItems() const {
    // The lists are mutable so that this const reader can sort them. The returned reference is to
    // the list itself, so a later `add` or `clear` changes what it shows.
    if (!worldSorted_) {
        sortItems(worldItems_, [](const Key& a, const Key& b) { return drawnBefore(a, b); });
        worldSorted_ = true;
    }
    return worldItems_;
}

const std::vector<DrawItem>& DrawList::screenItems() const {
    if (!screenSorted_) {
        sortItems(screenItems_, [](const Key& a, const Key& b) { return screenBefore(a, b); });
        screenSorted_ = true;
    }
    return screenItems_;
}

} // namespace engine
