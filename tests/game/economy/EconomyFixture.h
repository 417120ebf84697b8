#pragma once

#include <gtest/gtest.h>

#include "tests/game/kits/SoundsKit.h"

namespace parktest {

// The wallet and its popups: the game's types in a world whose preferences live in the test world's
// data folder, and the sounds the popups play.
struct EconomyTest : ::testing::Test, GameWorld, SoundsKit {
    EconomyTest() : SoundsKit(tw) {}
};

} // namespace parktest
