#pragma once

#include "engine/core/Component.h"
#include "game/rides/SeatDepth.h"

namespace park {

// On the chair swing's turning part, whose children 0–4 are its chairs: the clip's events at
// the column's edges move one chair behind the column and the next in front. On the menus'
// decorative swing they set fixed orders instead.
class SortingOrderChairSwing : public engine::Behaviour {
    ENGINE_COMPONENT(SortingOrderChairSwing, engine::Behaviour)

    static constexpr int kSeats = 5;

    void changeOrder1();
    void changeOrder2();
    void changeOrder3();
    void changeOrder4();
    void changeOrder5();
    void changeOrder6();

    static void contract(const SortingOrderChairSwing& self, engine::SceneContract& need);

    template <class V>
    static void describe(V&) {}

private:
    // Seat indices; -1 for none. The seat to the front goes first.
    void change(int toFront, int toBack);

    SeatDepth depth_;
};

} // namespace park
