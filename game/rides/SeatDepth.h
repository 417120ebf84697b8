#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace park {

// A ride's seats passing behind and in front of its column: everything drawn on a seat moves
// down a whole depth step while behind. A seat it moved behind gets back only what it lowered,
// so a rider seated while its seat was behind is not lifted a step above its seat for the rest
// of its ride (drawn in front of the column every time the seat passes behind it).
class SeatDepth {
public:
    static constexpr int kShift = 1000;
    // The fixed orders a menu gives a seat moved to the front or to the back.
    using MenuOrders = void (*)(engine::Transform& seat, bool front);

    // One event of a ride whose seats are the children of `ride`: seat `frontSeat` to the
    // front first, then `backSeat` behind (-1: none); in a menu, their fixed orders.
    void change(engine::Transform& ride, int frontSeat, int backSeat, MenuOrders menu);

    // Lowers the sprites and sprite meshes on the seat and its active descendants.
    void toBack(engine::Transform& seat);
    // Raises what toBack lowered that is still on the seat and still lowered (a rider taken off
    // and seated again was given its order afresh); a seat it never moved behind (authored
    // behind the column) raises everything on it.
    void toFront(engine::Transform& seat);

    // The fixed orders of the menus' decorative rides: the seat's own sprite, or its first
    // child's, when it has one.
    static void setOrder(engine::Transform& seat, int order);
    static void setFirstChildOrder(engine::Transform& seat, int order);

    // The active scene is one of the menus, where the rides are decorations.
    static bool inMenu();

private:
    struct Lowered {
        engine::Ref<engine::Renderer> renderer;
        // The order it was left at.
        int order = 0;
        bool stillLowered() const;
    };
    struct Behind {
        engine::Ref<engine::Transform> seat;
        std::vector<Lowered> lowered;
    };
    Behind* behind(const engine::Transform& seat);

    std::vector<Behind> behind_;
};

} // namespace park
