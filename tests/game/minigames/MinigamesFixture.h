#pragma once

#include <gtest/gtest.h>

#include "tests/game/kits/CameraKit.h"
#include "tests/game/kits/SoundsKit.h"

namespace parktest {

// A mini-game scene: the view and its sounds, without the pretend-play mover.
struct MinigamesTest : ::testing::Test, GameWorld, CameraKit, SoundsKit {
    MinigamesTest() : CameraKit(tw), SoundsKit(tw) {}
};

} // namespace parktest
