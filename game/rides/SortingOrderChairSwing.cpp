#include "game/rides/SortingOrderChairSwing.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/SceneContract.h"

namespace park {

void SortingOrderChairSwing::change(int toFront, int toBack) {
    const bool menu = SeatDepth::inMenu();
    const int seats = transform().childCount();
    if (toFront >= 0 && toFront < seats) {
        engine::Transform& seat = *transform().child(toFront);
        if (menu)
            SeatDepth::setOrder(seat, 1);
        else
            depth_.toFront(seat);
    }
    if (toBack >= 0 && toBack < seats) {
        engine::Transform& seat = *transform().child(toBack);
        if (menu)
            SeatDepth::setOrder(seat, -1);
        else
            depth_.toBack(seat);
    }
}

void SortingOrderChairSwing::changeOrder1() {
    change(-1, 2);
}
void SortingOrderChairSwing::changeOrder2() {
    change(2, 1);
}
void SortingOrderChairSwing::changeOrder3() {
    change(1, 0);
}
void SortingOrderChairSwing::changeOrder4() {
    change(0, 4);
}
void SortingOrderChairSwing::changeOrder5() {
    change(4, 3);
}
void SortingOrderChairSwing::changeOrder6() {
    change(3, -1);
}

void SortingOrderChairSwing::contract(const SortingOrderChairSwing& self,
                                      engine::SceneContract& need) {
    need.children(self.object(), kSeats, "the chairs passing the column");
}

} // namespace park
