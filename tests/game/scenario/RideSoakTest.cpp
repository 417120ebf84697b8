// A child let loose on each ride: random taps and drags, the cast put on and off the seats, and
// the ride's own buttons pressed at random moments (Start, Stop, slower, faster), the ride
// turning under the fingers. After every drop has settled no character is lost: each stands in
// the panel, on a seat of the ride or on a floor; and the log has no error.

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/scenario/SoakPlay.h"

namespace {

using namespace engine;
using soak::SoakRun;

struct Ride {
    const char* scene;
    std::vector<std::string> buttons;
};

class RideSoak : public ::testing::TestWithParam<Ride> {};

TEST_P(RideSoak, RandomPlayWithTheRideRunningLosesNoRider) {
    const Ride& ride = GetParam();
    log::Capture logs;
    SoakRun run;
    run.viewMovesWithTheRide = true;
    ASSERT_TRUE(run.start(ride.scene));
    ASSERT_FALSE(run.characters().empty()) << "the ride has its cast";
    for (const std::string& b : ride.buttons)
        ASSERT_NE(run.find(b), nullptr) << b;

    std::mt19937 random(11);
    const int rounds = 12;
    for (int round = 0; round < rounds && !::testing::Test::HasFailure(); ++round) {
        soak::play(run, soak::length(60), 100 + round);
        const std::string& button = ride.buttons[random() % ride.buttons.size()];
        run.tap(run.screenPointOf(button));
        run.frames(int(random() % 240));
    }
    for (const log::Line& line : logs.lines())
        EXPECT_NE(line.level, log::Level::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(
    Rides, RideSoak,
    ::testing::Values(Ride{"Chair Swing Ride", {"Start", "Stop", "left", "right"}},
                      Ride{"Pirate Boat",
                           {"Main Camera/Controls/Start", "Main Camera/Controls/Stop",
                            "Main Camera/Controls/left", "Main Camera/Controls/right"}},
                      Ride{"Merrygo Round",
                           {"Main Camera/Start", "Main Camera/Stop", "Main Camera/left",
                            "Main Camera/right"}},
                      Ride{"Ferris Wheel",
                           {"Main Camera/Start", "Main Camera/Stop", "Main Camera/left",
                            "Main Camera/right", "ferris-wheel", "BackButton (1)"}},
                      Ride{"Roller Coaster",
                           {"Main Camera/speed meter/Start", "Main Camera/speed meter/Stop",
                            "Main Camera/speed meter/left", "Main Camera/speed meter/right"}}),
    [](const ::testing::TestParamInfo<Ride>& p) {
        std::string name = p.param.scene;
        std::erase(name, ' ');
        return name;
    });

} // namespace
