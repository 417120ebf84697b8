#pragma once

#include <gtest/gtest.h>

#include "engine/anim/AnimationClipLibrary.h"
#include "game/audio/Soundsss.h"
#include "tests/game/characters/CharacterKit.h"
#include "tests/game/kits/CameraKit.h"
#include "tests/game/kits/MoverKit.h"
#include "tests/game/kits/SoundsKit.h"

namespace parktest {

// A park scene with its props: the view, the item mover, rigged characters (who also know
// "CharacterIdle"), and the named sounds: doors close and cameras click with "close" (sound2),
// doors open with "open" (sound3).
struct PropsTest : ::testing::Test, GameWorld, CameraKit, SoundsKit, MoverKit, CharacterKit {
    PropsTest() : CameraKit(tw), SoundsKit(tw), MoverKit(tw, *this), CharacterKit(tw) {
        AnimationClipLibrary::loadString(R"({"name": "CharacterIdle", "length": 1, "loop": true})",
                                         "CharacterIdle");
        auto& named = sounds->object().addComponent<park::Soundsss>();
        named.sound2 = "close";
        named.sound3 = "open";
        addDispatcher(tw);
        addMover();
    }

    using CameraKit::px;

    static CharacterLook riderLook() {
        CharacterLook look;
        look.clips = {"Idle", "Held", "Seated", "CharacterIdle"};
        return look;
    }
};

} // namespace parktest
