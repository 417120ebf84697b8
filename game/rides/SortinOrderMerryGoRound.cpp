/*
 * Turns four events without arguments into pairs of seats for SeatDepth. Played in order, they
 * take horses 1, 0 and 2 behind the column in turn, each coming forward as the next goes back.
 */
#include "game/rides/SortinOrderMerryGoRound.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/SceneContract.h"

namespace park {

void SortinOrderMerryGoRound::change(int toFront, int toBack) {
    depth_.change(transform(), toFront, toBack, [](engine::Transform& seat, bool front) {
        // The first child stays one order above its horse on both sides: 2 over 1, and -1 over -2.
        SeatDepth::setOrder(seat, front ? 1 : -2);
        SeatDepth::setFirstChildOrder(seat, front ? 2 : -1);
    });
}

void SortinOrderMerryGoRound::Order1() {
    change(-1, 1);
}
void SortinOrderMerryGoRound::Order2() {
    change(1, 0);
}
void SortinOrderMerryGoRound::Order3() {
    change(0, 2);
}
void SortinOrderMerryGoRound::Order4() {
    change(2, -1);
}

void SortinOrderMerryGoRound::contract(const SortinOrderMerryGoRound& self,
                                       engine::SceneContract& need) {
    need.children(self.object(), kSeats, "the horses passing the column");
}

} // namespace park
