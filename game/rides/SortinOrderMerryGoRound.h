#pragma once

#include "engine/core/Component.h"
#include "game/rides/SeatDepth.h"

namespace park {

// On the merry-go-round's turning part, whose children 0–2 are its horses: the clip's events
// at the column's edges move one horse behind the column and the next in front. On the menus'
// decorative merry-go-round they set fixed orders on each horse and its first child instead.
class SortinOrderMerryGoRound : public engine::Behaviour {
    ENGINE_COMPONENT(SortinOrderMerryGoRound, engine::Behaviour)

    static constexpr int kSeats = 3;

    void Order1();
    void Order2();
    void Order3();
    void Order4();

    static void contract(const SortinOrderMerryGoRound& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}

private:
    // Seat indices; -1 for none. The seat to the front goes first.
    void change(int toFront, int toBack);

    SeatDepth depth_;
};

} // namespace park
