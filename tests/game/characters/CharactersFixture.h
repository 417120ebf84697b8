#pragma once

#include <gtest/gtest.h>

#include "tests/game/characters/CharacterKit.h"
#include "tests/game/kits/CameraKit.h"
#include "tests/game/kits/MoverKit.h"
#include "tests/game/kits/SoundsKit.h"

namespace parktest {

// Characters are dragged like items, onto seats and the panel, and play their sounds: the whole
// pretend-play scene in miniature, with rigged characters and a panel from CharacterKit.
struct CharactersTest : ::testing::Test, GameWorld, CameraKit, SoundsKit, MoverKit, CharacterKit {
    CharactersTest() : CameraKit(tw), SoundsKit(tw), MoverKit(tw, *this), CharacterKit(tw) {
        addDispatcher(tw);
        addMover();
    }

    using CameraKit::px;
};

} // namespace parktest
