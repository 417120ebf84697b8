#pragma once

#include <gtest/gtest.h>

#include "tests/game/kits/CameraKit.h"
#include "tests/game/kits/SoundsKit.h"

namespace parktest {

// A ride scene: the view and its sounds; a ride's riders are added by the test.
struct RidesTest : ::testing::Test, GameWorld, CameraKit, SoundsKit {
    RidesTest() : CameraKit(tw), SoundsKit(tw) { addDispatcher(tw); }
};

} // namespace parktest
