#pragma once

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "tests/game/kits/GameWorld.h"

namespace parktest {

// Menus, the loading screen and navigation: the game's types and the build list whose scene numbers
// they pass around.
struct ShellTest : ::testing::Test, GameWorld {
    ShellTest() {
        // Scene numbers follow the build list: tests name the scenes they go between.
        tw->module<SceneManager>().setBuildList({"Main Menu", "Main Scene"}, "Main Menu");
    }
};

} // namespace parktest
