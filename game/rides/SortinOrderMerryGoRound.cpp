#include "game/rides/SortinOrderMerryGoRound.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/SceneContract.h"

namespace park {

void SortinOrderMerryGoRound::change(int toFront, int toBack) {
    const bool menu = SeatDepth::inMenu();
    const int seats = transform().childCount();
    if (toFront >= 0 && toFront < seats) {
        engine::Transform& seat = *transform().child(toFront);
        if (menu) {
            SeatDepth::setOrder(seat, 1);
            SeatDepth::setFirstChildOrder(seat, 2);
        } else {
            depth_.toFront(seat);
        }
    }
    if (toBack >= 0 && toBack < seats) {
        engine::Transform& seat = *transform().child(toBack);
        if (menu) {
            SeatDepth::setOrder(seat, -2);
            SeatDepth::setFirstChildOrder(seat, -1);
        } else {
            depth_.toBack(seat);
        }
    }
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
