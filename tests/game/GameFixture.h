#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/render/SpriteMesh.h"
#include "tests/game/kits/CameraKit.h"
#include "tests/game/kits/GameWorld.h"
#include "tests/game/kits/MoverKit.h"
#include "tests/game/kits/SoundsKit.h"

namespace parktest {

// A pretend-play scene in miniature, every kit at once: the view (camera, background and
// touch dispatcher), the sound manager and the item mover, built in the order a scene has
// them. A fixture that needs less composes only the kits it uses.
struct GameTest : ::testing::Test, GameWorld, CameraKit, SoundsKit, MoverKit {
    GameTest() : CameraKit(tw), SoundsKit(tw), MoverKit(tw, *this) {
        addDispatcher(tw);
        addMover();
    }

    using CameraKit::px;
};

} // namespace parktest
