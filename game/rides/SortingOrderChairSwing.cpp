/*
 * Turns six events without arguments into pairs of seats for SeatDepth. Played in order, they take
 * chairs 2, 1, 0, 4 and 3 behind the column, one at a time.
 */
#include "game/rides/SortingOrderChairSwing.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/SceneContract.h"

namespace park {

void SortingOrderChairSwing::change(int toFront, int toBack) {
    depth_.change(transform(), toFront, toBack, [](engine::Transform& seat, bool front) {
        SeatDepth::setOrder(seat, front ? 1 : -1);
    });
}

void SortingOrderChairSwing::changeOrder1() {
    // The first event only sends a chair back and the sixth only brings one forward, so a full
    // round leaves none behind.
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
