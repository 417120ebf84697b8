#pragma once

#include <gtest/gtest.h>

#include "tests/game/kits/CameraKit.h"
#include "tests/game/kits/MoverKit.h"

namespace parktest {

// Saving and restoring a pretend-play scene: the view (whose x is saved) and the mover with its
// items; the test world's data folder holds the saved files.
struct PersistenceTest : ::testing::Test, GameWorld, CameraKit, MoverKit {
    PersistenceTest() : CameraKit(tw), MoverKit(tw, *this) {
        addDispatcher(tw);
        addMover();
    }
};

} // namespace parktest
