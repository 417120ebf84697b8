/*
 * Checks that sparkles burst when a cupboard opens and stay away when it closes. A tap turns the
 * cupboard, LockerSparkles watches the state of the locker it was given, and the tests compare its
 * openings count with the live particles. The cupboard closes itself at the start, so each test
 * first lets that pass.
 */
#include "game/feedback/LockerSparkles.h"
#include "engine/anim/ParticleSystem.h"
#include "game/interaction/LockerObject.h"
#include "tests/game/GameFixture.h"

using namespace parktest;
using park::LockerObject;
using park::LockerSparkles;
using park::lockerState;

namespace {

constexpr int kBurst = 8;

// A turning cupboard that every tap turns, and its sparkles.
struct LockerSparklesTest : GameTest {
    LockerObject& cupboard = inactive<LockerObject>(at("Cupboard", {-4, 1}), [](LockerObject& l) {
        l.isAngleBased = true;
        l.rotationAngleY = 120.0f;
    });
    SceneObject& sparkleObject = at("Sparkles", {-4, 2});
    ParticleSystem& particles = inactive<ParticleSystem>(sparkleObject, [](ParticleSystem& p) {
        p.playOnAwake = false;
        p.loop = false;
        p.duration = 0.05f;
        p.rate = 0.0f;
        p.burst = kBurst;
        // Long enough for bursts from earlier turns to be still alive, so live() is a running
        // total.
        p.lifetime = 10.0f;
    });
    LockerSparkles& sparkles = inactive<LockerSparkles>(
        sparkleObject, [this](LockerSparkles& s) { s.locker = &cupboard; });

    int live() const { return static_cast<int>(particles.particles().size()); }
    // A tap, then past the cupboard's turn.
    void turn() {
        // The tap lands well away from the cupboard at (-4, 1), since a tap anywhere turns it.
        tap({6, -3});
        tw.seconds(1.1);
    }
};

} // namespace

TEST_F(LockerSparklesTest, OpeningSparklesAndClosingDoesNot) {
    tw.seconds(0.5);
    ASSERT_EQ(cupboard.CurrentState(), lockerState::close) << "closed at start";
    EXPECT_EQ(sparkles.openings, 0) << "the closing at start is no opening";
    EXPECT_EQ(live(), 0);

    turn();
    ASSERT_EQ(cupboard.CurrentState(), lockerState::open);
    EXPECT_EQ(sparkles.openings, 1);
    EXPECT_EQ(live(), kBurst);

    turn();
    ASSERT_EQ(cupboard.CurrentState(), lockerState::close);
    EXPECT_EQ(sparkles.openings, 1);
    EXPECT_EQ(live(), kBurst) << "closing adds none";

    // Opened by another component, as a ride closes and opens its lockers.
    cupboard.CurrentState(lockerState::open);
    // No tap was made: one frame is enough for the sparkles to notice the changed state itself.
    tw.frame();
    EXPECT_EQ(sparkles.openings, 2);
    // The first burst is still alive, so 8 + 8 = 16.
    EXPECT_EQ(live(), 2 * kBurst);
}

TEST_F(LockerSparklesTest, AnOpeningWhileSwitchedOffIsNotCelebratedLater) {
    tw.seconds(0.5);
    // The cupboard opens while the sparkles are off. Once back on they find it already open, and
    // must not take the difference from the last state they saw as a new opening.
    sparkles.setEnabled(false);
    turn();
    ASSERT_EQ(cupboard.CurrentState(), lockerState::open);
    sparkles.setEnabled(true);
    tw.seconds(0.5);
    EXPECT_EQ(sparkles.openings, 0);
    EXPECT_EQ(live(), 0);
}
