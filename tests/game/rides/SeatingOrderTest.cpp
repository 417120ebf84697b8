/*
 * Checks how the chair swing and the merry-go-round re-sort their seats as they turn. The tables
 * of moves say which seat each event brings to the front and which it sends behind.
 * SeatingOrderTest builds a ride of numbered seats, fires events by name or from a playing clip,
 * and compares the orders with those it built. In a ride scene a move shifts orders by 1000; in
 * the two menu scenes it sets fixed ones. SeatSprite's list is static, so build() empties it
 * before a ride is used.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteMesh.h"
#include "engine/scene/SceneContract.h"
#include "game/rides/SortinOrderMerryGoRound.h"
#include "game/rides/SortingOrderChairSwing.h"
#include "tests/game/kits/GameWorld.h"

using namespace parktest;
using park::SortingOrderChairSwing;
using park::SortinOrderMerryGoRound;

namespace {

// A seat's own sprite that notes when its order is set, so the order of the moves shows.
class SeatSprite : public SpriteRenderer {
    ENGINE_COMPONENT(SeatSprite, SpriteRenderer)

    static inline std::vector<std::string> set;

    // Notes the seat's name, then passes the order on, so the sprite still sorts as a plain
    // SpriteRenderer would.
    void setSortingOrder(int order) override {
        set.push_back(object().name());
        SpriteRenderer::setSortingOrder(order);
    }
};

// One event: seat `front` comes back to the front (+1000 in a ride scene) and seat `back` goes
// behind (-1000). With -1 that half of the move is left out.
struct Move {
    const char* op;
    int front; // -1: none
    int back;
};

// Each seat is sent behind by one event and brought back by the next, so at most one is behind at
// a time and a whole turn adds up to zero.
constexpr Move kSwingMoves[] = {{"changeOrder1", -1, 2}, {"changeOrder2", 2, 1},
                                {"changeOrder3", 1, 0},  {"changeOrder4", 0, 4},
                                {"changeOrder5", 4, 3},  {"changeOrder6", 3, -1}};
constexpr Move kHorseMoves[] = {
    {"Order1", -1, 1}, {"Order2", 1, 0}, {"Order3", 0, 2}, {"Order4", 2, -1}};

// The names SeatSprite should have noted, front seat first: changeOrder2 gives {"Seat2", "Seat1"}.
std::vector<std::string> seatsSet(const Move& m) {
    std::vector<std::string> out;
    if (m.front >= 0) out.push_back("Seat" + std::to_string(m.front));
    if (m.back >= 0) out.push_back("Seat" + std::to_string(m.back));
    return out;
}

constexpr int kSeatOrder = 10;
constexpr int kRiderOrder = 20;
constexpr int kArmOrder = 21;
constexpr int kBowOrder = 30;

// A ride's turning part in a scene of the given name: seats "Seat0"… each drawn at order
// 10 + i with a rider (a sprite at 20 + i holding an arm mesh at 21 + i) and an inactive bow.
struct SeatingOrderTest : ::testing::Test, GameWorld {
    // Set by build() and not cleared when a test destroys the ride, so the helpers below may be
    // used only between the two.
    SceneObject* ride = nullptr;

    // The "Seat" sprite has to exist before drawn() asks for it by name. The list is cleared
    // because it outlives a single test.
    SeatingOrderTest() {
        sprite("Seat", 100, 100);
        SeatSprite::set.clear();
    }

    template <class T>
    T& build(const std::string& scene, int seats) {
        tw->resetScene(scene, 1);
        ride = &tw.object("Ride");
        for (int i = 0; i < seats; ++i) {
            SceneObject& seat = tw.object("Seat" + std::to_string(i), &ride->transform());
            // The qualified call skips SeatSprite's override, so giving a seat its starting order
            // is not noted as a move.
            seat.addComponent<SeatSprite>().SpriteRenderer::setSortingOrder(kSeatOrder + i);
            SceneObject& rider = tw.object("Rider", &seat.transform());
            drawn(rider, kRiderOrder + i);
            SceneObject& arm = tw.object("Arm", &rider.transform());
            arm.addComponent<SpriteMesh>().setSortingOrder(kArmOrder + i);
            SceneObject& bow = tw.object("Bow", &seat.transform());
            drawn(bow, kBowOrder + i);
            bow.setActive(false);
        }
        SeatSprite::set.clear();
        // Added last, when all the seats are already in place under the ride.
        return ride->addComponent<T>();
    }

    static SpriteRenderer& drawn(SceneObject& o, int order) {
        auto& r = o.addComponent<SpriteRenderer>();
        r.setSpriteByName("Seat");
        r.setSortingOrder(order);
        return r;
    }

    // Seats are found by child index, which matches their number because build() adds them in
    // order and nothing else is parented to the ride.
    Transform& seat(int i) { return *ride->transform().child(i); }
    // Finds the SeatSprite through its base class.
    int seatOrder(int i) { return seat(i).object().getComponent<SpriteRenderer>()->sortingOrder(); }
    int riderOrder(int i) { return order(seat(i).find("Rider")->object()); }
    int armOrder(int i) {
        return seat(i).find("Rider/Arm")->object().getComponent<SpriteMesh>()->sortingOrder();
    }
    int bowOrder(int i) { return order(seat(i).find("Bow")->object()); }

    // Each listed move alone, on a ride just built.
    template <class T, std::size_t N>
    void eachMoveAlone(const Move (&moves)[N], int seats) {
        // A new ride for each move keeps shifts from adding up. For changeOrder2, seat 2 goes from
        // 12 to 1012 with its rider from 22 to 1022, and seat 1 from 11 to -989.
        for (const Move& m : moves) {
            SCOPED_TRACE(m.op);
            build<T>("Chair Swing Ride", seats);
            call(m.op);
            std::vector<int> shift(seats, 0);
            if (m.front >= 0) shift[m.front] = 1000;
            if (m.back >= 0) shift[m.back] = -1000;
            expectShifted(shift);
            EXPECT_EQ(SeatSprite::set, seatsSet(m));
            tw->destroyNow(ride);
        }
    }

    void call(const std::string& method) {
        EXPECT_TRUE(AnimationEvents::call(*ride, method)) << method;
    }

    // Each seat and everything active on it moved by shift[i] from where it was built.
    void expectShifted(const std::vector<int>& shift) {
        for (int i = 0; i < static_cast<int>(shift.size()); ++i) {
            SCOPED_TRACE("seat " + std::to_string(i));
            EXPECT_EQ(seatOrder(i), kSeatOrder + i + shift[i]);
            EXPECT_EQ(riderOrder(i), kRiderOrder + i + shift[i]);
            EXPECT_EQ(armOrder(i), kArmOrder + i + shift[i]);
            // The bow is inactive, so it keeps its built order even when its seat moves.
            EXPECT_EQ(bowOrder(i), kBowOrder + i);
        }
    }
};

} // namespace

TEST_F(SeatingOrderTest, EachEventMovesItsSeatsWithWhatIsActiveOnThemFrontSeatFirst) {
    // The seat counts must cover the highest index in each table, 4 and 2, since eachMoveAlone()
    // uses those indices on a vector of that size.
    eachMoveAlone<SortingOrderChairSwing>(kSwingMoves, 5);
    eachMoveAlone<SortinOrderMerryGoRound>(kHorseMoves, 3);
}

TEST_F(SeatingOrderTest, AFullTurnOfEventsLeavesEverySeatWhereItStarted) {
    build<SortingOrderChairSwing>("Chair Swing Ride", 5);
    // Three turns, so that a small error left by one turn would add up. Seat 2 goes 12, -988, 12
    // in each.
    for (int turn = 0; turn < 3; ++turn)
        for (const Move& m : kSwingMoves)
            call(m.op);
    expectShifted({0, 0, 0, 0, 0});
    tw->destroyNow(ride);

    build<SortinOrderMerryGoRound>("Merrygo Round", 3);
    for (int turn = 0; turn < 3; ++turn)
        for (const Move& m : kHorseMoves)
            call(m.op);
    expectShifted({0, 0, 0});
}

TEST_F(SeatingOrderTest, TheClipsEventsCallTheOperationsAsTheRideTurns) {
    // One turn in six seconds, an event in the middle of each.
    std::string clip = R"({"name": "Swing", "length": 6, "loop": true, "events": [)";
    // Writes events at 0.5, 1.5 … 5.5 seconds, with a comma before all but the first; k = 2 gives
    // changeOrder3 at 2.5.
    for (int k = 0; k < 6; ++k)
        clip += (k ? "," : "") + std::string(R"({"time": )") + std::to_string(k) + R"(.5, )" +
                R"("method": "changeOrder)" + std::to_string(k + 1) + R"("})";
    clip += "]}";
    AnimationClipLibrary::loadString(clip, "swing.json");
    build<SortingOrderChairSwing>("Chair Swing Ride", 5);
    GameWorld::inactive<Animator>(*ride, [](Animator& a) { a.setClips({"Swing"}); });

    // Only the event at 0.5 has fired, so seat 2 is behind.
    tw.seconds(1.0);
    expectShifted({0, 0, -1000, 0, 0});
    // At 4.0 seconds changeOrder2 to changeOrder4 have fired too: seats 2, 1 and 0 are back in
    // front and seat 4 is behind.
    tw.seconds(3.0);
    expectShifted({0, 0, 0, 0, -1000});
    // At 6.2 seconds all six have fired, and the next turn's first event, due at 6.5, has not.
    tw.seconds(2.2); // past the turn's end
    expectShifted({0, 0, 0, 0, 0});
    for (const auto& line : tw.logs().lines())
        EXPECT_EQ(line.text.find("changeOrder"), std::string::npos) << line.text;
}

// A rider seated on a seat behind the column was never lowered: the seat's next move to the
// front must not lift it a step above its seat, or it would draw in front of the column each
// time its seat passes behind.
TEST_F(SeatingOrderTest, ARiderSeatedWhileItsSeatIsBehindKeepsItsPlaceOnTheSeat) {
    const struct {
        const char* what;
        bool newcomer; // else the seat's own rider, taken off and seated again
    } cases[] = {{"seated from elsewhere", true}, {"taken off and seated again", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        build<SortingOrderChairSwing>("Chair Swing Ride", 5);
        call("changeOrder1"); // seat 2 behind the column, its rider with it
        SceneObject& rider = c.newcomer ? tw.object("Guest") : seat(2).find("Rider")->object();
        if (c.newcomer) drawn(rider, 0);
        // The rider leaves the seat before its orders are set afresh, so it comes back at 22 while
        // the seat is still at -988.
        rider.transform().setParent(nullptr);
        // Placing a character gives each of its parts its order afresh.
        for (Renderer* r : rider.getComponentsInChildren<Renderer>())
            r->setSortingOrder(kRiderOrder + 2);
        rider.transform().setParent(&seat(2));
        // 22 - 12 = 10, the rider's usual height above its seat. After changeOrder2 the seat is at
        // 12 again and the rider must still be at 22, not 1022.
        const int above = kRiderOrder + 2 - (kSeatOrder + 2);
        for (int turn = 0; turn < 3; ++turn)
            for (const Move& m : kSwingMoves) {
                // changeOrder1, the one swing move without a front seat, was already called before
                // the rider sat down.
                if (turn == 0 && m.front < 0) continue;
                call(m.op);
                EXPECT_EQ(order(rider) - seatOrder(2), above) << m.op << " turn " << turn;
            }
        tw->destroyNow(ride);
    }
}

TEST_F(SeatingOrderTest, InTheMenusTheEventsSetFixedOrdersHoweverOftenTheyFire) {
    for (const char* menu : {"Main Menu", "Rides Menu"}) {
        SCOPED_TRACE(menu);
        build<SortingOrderChairSwing>(menu, 5);
        for (int turn = 0; turn < 3; ++turn)
            for (const Move& m : kSwingMoves) {
                SCOPED_TRACE(m.op);
                call(m.op);
                // The second call would shift the seat again if the menus used relative moves;
                // fixed orders come out the same.
                call(m.op);
                if (m.front >= 0) {
                    EXPECT_EQ(seatOrder(m.front), 1);
                }
                if (m.back >= 0) {
                    EXPECT_EQ(seatOrder(m.back), -1);
                }
                // Only the seat's own sprite.
                for (int i = 0; i < 5; ++i)
                    EXPECT_EQ(riderOrder(i), kRiderOrder + i);
            }
        tw->destroyNow(ride);

        build<SortinOrderMerryGoRound>(menu, 3);
        for (int turn = 0; turn < 3; ++turn)
            for (const Move& m : kHorseMoves) {
                SCOPED_TRACE(m.op);
                call(m.op);
                call(m.op);
                // The seat and its first child, its rider here.
                if (m.front >= 0) {
                    // The rider stays one above its seat on both sides: 2 over 1 in front, -1 over
                    // -2 behind.
                    EXPECT_EQ(seatOrder(m.front), 1);
                    EXPECT_EQ(riderOrder(m.front), 2);
                }
                if (m.back >= 0) {
                    EXPECT_EQ(seatOrder(m.back), -2);
                    EXPECT_EQ(riderOrder(m.back), -1);
                }
                // The arm hangs from the rider, not directly from the seat, so its order stays as
                // built.
                for (int i = 0; i < 3; ++i)
                    EXPECT_EQ(armOrder(i), kArmOrder + i);
            }
        tw->destroyNow(ride);
    }
}

TEST_F(SeatingOrderTest, TheScenesNeedTheSeatsTheEventsIndex) {
    const auto issues = [&](SceneObject& root) {
        std::vector<std::string> out;
        for (const LoadIssue& i : checkContracts("Ride", {&root}))
            out.push_back(i.message);
        return out;
    };
    const auto mentions = [](const std::vector<std::string>& lines, const std::string& part) {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    };
    // One chair short: the swing's events reach seat 4, which needs five children.
    build<SortingOrderChairSwing>("Chair Swing Ride", 4);
    EXPECT_TRUE(mentions(issues(*ride), "SortingOrderChairSwing needs 5 children (the chairs "
                                        "passing the column), has 4"));
    tw->destroyNow(ride);
    build<SortinOrderMerryGoRound>("Merrygo Round", 3);
    // Looks only for messages naming this class, so other issues with the bare scene do not fail
    // the test.
    EXPECT_FALSE(mentions(issues(*ride), "SortinOrderMerryGoRound"));
}
