/*
 * Moves what is drawn on a seat behind or in front of a ride's column by shifting sorting orders
 * by 1000. toBack() records each renderer it lowers with the order it left it at, and toFront()
 * uses that record to raise the same ones, then drops it. change() is the entry for the rides'
 * events and hands over to fixed orders in the menus, where no record is kept.
 */
#include "game/rides/SeatDepth.h"

#include <algorithm>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"

namespace park {

namespace {

// The seat's sprites and sprite meshes, on active objects only.
std::vector<engine::Renderer*> drawnOn(const engine::Transform& seat) {
    std::vector<engine::Renderer*> out;
    for (engine::SpriteRenderer* r :
         seat.object().getComponentsInChildren<engine::SpriteRenderer>())
        out.push_back(r);
    for (engine::SpriteMesh* m : seat.object().getComponentsInChildren<engine::SpriteMesh>())
        out.push_back(m);
    return out;
}

void shift(engine::Renderer& r, int by) {
    r.setSortingOrder(engine::addClamped(r.sortingOrder(), by));
}

} // namespace

bool SeatDepth::Lowered::stillLowered() const {
    // Half a step up: given its order afresh, not moved by a few orders among its parts.
    const engine::Renderer* r = renderer.get();
    // A sprite at order 5 is lowered to -995 and recorded so. It counts as lowered while below
    // -495, which leaves room for small changes among parts, whereas a fresh order of 5 does not.
    return r && r->sortingOrder() < order + kShift / 2;
}

SeatDepth::Behind* SeatDepth::behind(const engine::Transform& seat) {
    // Entries whose seat no longer exists are dropped on each lookup. The pointer returned points
    // into the vector, so it holds only until `behind_` next changes.
    std::erase_if(behind_, [](const Behind& b) { return !b.seat; });
    for (Behind& b : behind_)
        if (b.seat == &seat) return &b;
    return nullptr;
}

void SeatDepth::toBack(engine::Transform& seat) {
    Behind* entry = behind(seat);
    if (!entry) entry = &behind_.emplace_back(Behind{&seat, {}});
    for (engine::Renderer* r : drawnOn(seat)) {
        // A repeated event must not lower a seat twice.
        const auto same = [&](const Lowered& l) { return l.renderer == r; };
        const auto it = std::find_if(entry->lowered.begin(), entry->lowered.end(), same);
        // On a repeated event, parts already down are skipped while a rider seated since then is
        // still lowered. A part given a fresh order loses its old record and is lowered anew.
        if (it != entry->lowered.end() && it->stillLowered()) continue;
        std::erase_if(entry->lowered, same);
        shift(*r, -kShift);
        entry->lowered.push_back({r, r->sortingOrder()});
    }
}

void SeatDepth::toFront(engine::Transform& seat) {
    Behind* entry = behind(seat);
    // No record means toBack() has not lowered this seat since its last toFront(), so everything
    // drawn on it goes up a step.
    if (!entry) {
        for (engine::Renderer* r : drawnOn(seat))
            shift(*r, kShift);
        return;
    }
    // A rider that has left the seat is not raised, even if its order is still low.
    for (const Lowered& l : entry->lowered)
        if (l.stillLowered() && l.renderer->transform().isChildOf(seat)) shift(*l.renderer, kShift);
    std::erase_if(behind_, [&](const Behind& b) { return b.seat == &seat; });
}

void SeatDepth::change(engine::Transform& ride, int frontSeat, int backSeat, MenuOrders menu) {
    const bool inMenus = inMenu();
    const auto seat = [&](int i) {
        // Any index outside the children, -1 included, gives null, and that half of the event is
        // skipped.
        return i >= 0 && i < ride.childCount() ? ride.child(i) : nullptr;
    };
    if (engine::Transform* front = seat(frontSeat)) {
        if (inMenus)
            menu(*front, true);
        else
            toFront(*front);
    }
    if (engine::Transform* back = seat(backSeat)) {
        if (inMenus)
            menu(*back, false);
        else
            toBack(*back);
    }
}

void SeatDepth::setOrder(engine::Transform& seat, int order) {
    if (auto* r = seat.object().getComponent<engine::SpriteRenderer>()) r->setSortingOrder(order);
}

void SeatDepth::setFirstChildOrder(engine::Transform& seat, int order) {
    if (seat.childCount() > 0) setOrder(*seat.child(0), order);
}

bool SeatDepth::inMenu() {
    const std::string& scene = engine::SceneManager::get().activeSceneName();
    return scene == "Main Menu" || scene == "Rides Menu";
}

} // namespace park
