/*
 * Checks the speed bar shared by three ride classes, first as a bare speedbar::State and then
 * through pressed buttons. The bar has three positions, -kStep, 0 and kStep, giving speeds 0.5,
 * 1.0 and 1.5, and a press past either end changes nothing. Each ride class keeps its position and
 * speed in static members, so both buttons act on one bar. The typed tests run once for each class
 * and compare those members with the knob, which slides to its place over some frames.
 */
#include "game/rides/SpeedBar.h"

#include <type_traits>
#include <utility>

#include "game/rides/Controller.h"
#include "game/rides/ControllerMerrygoRound.h"
#include "game/rides/FerrisWheelControl.h"
#include "tests/game/rides/RidesFixture.h"

using namespace parktest;
namespace speedbar = park::speedbar;

namespace {

// The bar's two buttons of one ride class, with its knob at the middle of the bar.
template <class T>
struct SpeedBar : RidesTest {
    Transform* knob = nullptr;

    SpeedBar() {
        SceneObject& bar = placeAt(tw, "Bar", {0, -4});
        knob = &placeAt(tw, "Knob", {0, -4}, &bar.transform()).transform();
        // The static position and speed outlast a test, and new buttons becoming active put them
        // back to the middle, so each test starts from 0 and 1.0.
        for (auto [name, x] : {std::pair{"right", 3.0f}, std::pair{"left", -3.0f}})
            pressable<T>(name, {x, -2}, [&](T& c) { c.speedBar = knob; });
        tw.frame();
    }
    void right() { press({3, -2}); }
    void left() { press({-3, -2}); }
    // Past the knob's slide and a frame for the speed to follow.
    void settle() { tw.seconds(0.3); }
};

// The chair swing clicks only when the knob moves; the others click on every press.
template <class T>
constexpr bool kClicksOnEveryPress = !std::is_same_v<T, park::Controller>;

using Rides =
    ::testing::Types<park::Controller, park::ControllerMerrygoRound, park::FerrisWheelControl>;
TYPED_TEST_SUITE(SpeedBar, Rides);

} // namespace

TEST(SpeedBarState, StepsBetweenThreeExactPositions) {
    speedbar::State s;
    const struct {
        bool toRight;
        bool moved;
        float a;
        float speed;
    } steps[] = {
        {true, true, speedbar::kStep, 1.5f},
        {true, false, speedbar::kStep, 1.5f},
        {false, true, 0.0f, 1.0f},
        {false, true, -speedbar::kStep, 0.5f},
        {false, false, -speedbar::kStep, 0.5f},
        {true, true, 0.0f, 1.0f},
    };
    // The second step right finds the bar at its end: it returns false and leaves position and
    // speed as they were.
    for (const auto& step : steps) {
        EXPECT_EQ(step.toRight ? speedbar::right(s) : speedbar::left(s), step.moved);
        speedbar::applySpeed(s);
        // Exactly: the speed follows only the three exact positions.
        EXPECT_EQ(s.a, step.a);
        EXPECT_EQ(s.speed, step.speed);
    }
    s.a = speedbar::kStep;
    speedbar::reset(s);
    EXPECT_EQ(s.a, 0.0f);
    EXPECT_EQ(s.speed, 1.0f);
}

TYPED_TEST(SpeedBar, ThreePressesRightFromTheMiddleMoveTheKnobOnce) {
    this->right();
    this->settle();
    EXPECT_EQ(TypeParam::a, speedbar::kStep);
    EXPECT_EQ(TypeParam::speed, 1.5f);
    EXPECT_FLOAT_EQ(this->knob->localPosition().x, speedbar::kStep);
    EXPECT_EQ(this->clicks(), 1);

    this->right();
    this->right();
    this->settle();
    EXPECT_EQ(TypeParam::a, speedbar::kStep);
    EXPECT_EQ(TypeParam::speed, 1.5f);
    EXPECT_FLOAT_EQ(this->knob->localPosition().x, speedbar::kStep);
    // Three presses but one move of the knob, so the chair swing has clicked once and the others
    // three times.
    EXPECT_EQ(this->clicks(), kClicksOnEveryPress<TypeParam> ? 3 : 1);
}

TYPED_TEST(SpeedBar, LeftGoesDownToTheSlowEndAndStaysThere) {
    const struct {
        float a;
        float speed;
    } after[] = {{0.0f, 1.0f}, {-speedbar::kStep, 0.5f}, {-speedbar::kStep, 0.5f}};
    // Starts from the right end, so the first press left lands in the middle and the third has
    // nowhere to go.
    this->right();
    this->settle();
    for (const auto& want : after) {
        this->left();
        this->settle();
        EXPECT_EQ(TypeParam::a, want.a);
        EXPECT_EQ(TypeParam::speed, want.speed);
        EXPECT_FLOAT_EQ(this->knob->localPosition().x, want.a);
    }
    // Four presses in all, of which three moved the knob.
    EXPECT_EQ(this->clicks(), kClicksOnEveryPress<TypeParam> ? 4 : 3);
}

TYPED_TEST(SpeedBar, AQuickSecondPressEndsTheKnobWhereTheBarIs) {
    this->right();
    // Shorter than settle(), so the press left comes while the knob is still sliding right. The
    // knob must end at 0, not at the first slide's goal.
    this->tw.frames(3); // the first slide is under way
    this->left();
    this->settle();
    EXPECT_EQ(TypeParam::a, 0.0f);
    EXPECT_FLOAT_EQ(this->knob->localPosition().x, 0.0f);
}

TYPED_TEST(SpeedBar, ANewSceneStartsTheBarInTheMiddle) {
    this->right();
    this->settle();
    ASSERT_EQ(TypeParam::speed, 1.5f);
    // Another scene's buttons becoming active reset the class-wide bar.
    this->template pressable<TypeParam>("Start", {6, -2}, [](TypeParam&) {});
    EXPECT_EQ(TypeParam::a, 0.0f);
    EXPECT_EQ(TypeParam::speed, 1.0f);
}
