/*
 * Presses the back button and follows it to the request for the loading screen, once with a state
 * saver in the world and once without. The save message and the click are checked right after the
 * press, the scene change by stepping frames.
 */
#include <string_view>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "game/audio/Soundsss.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "game/rides/GoBackRidesMenu.h"
#include "game/shell/LoadingScene.h"
#include "tests/game/kits/SoundsKit.h"

using namespace parktest;
using park::LoadingScene;

namespace {

int lines(harness::TestWorld& tw, std::string_view text) {
    int n = 0;
    for (const auto& l : tw.logs().lines())
        n += l.text == text;
    return n;
}

} // namespace

TEST(GoBackRidesMenuTest, SavesWhenItCanClicksAndASecondLaterGoesToTheRidesMenu) {
    for (bool withSaver : {true, false}) {
        SCOPED_TRACE(withSaver);
        GameWorld g;
        g.tw->module<SceneManager>().setBuildList({"Main Menu", "LoadingScene"}, "Main Menu");
        SoundsKit sounds(g.tw);
        sounds.sounds->object().addComponent<park::Soundsss>().sound1 = "click";
        if (withSaver) g.tw.object("State Saver").addComponent<park::StateSaverAndLoader>();
        SceneObject& back = g.tw.object("Back");
        back.addComponent<BoxCollider>();
        auto& button = back.addComponent<park::GoBackRidesMenu>();
        g.tw.frame();
        // The static outlives each world and would still hold 9 from the first pass, so it is
        // reset to prove that this press sets it.
        LoadingScene::SceneNumber = -1;
        button.onPress();
        EXPECT_EQ(lines(g.tw, "State is Saving,..."), withSaver ? 1 : 0);
        EXPECT_EQ(sounds.audio().countPlays("click"), 1);
        // The frame in which the loading screen is asked for.
        int frame = 0;
        // The limit of 120 frames turns a request that never comes into a failed check instead of
        // an endless loop.
        while (frame < 120 && g.tw->module<SceneManager>().requestedScene().empty()) {
            g.tw.frame();
            ++frame;
        }
        EXPECT_EQ(g.tw->module<SceneManager>().requestedScene(), "LoadingScene");
        // Sixty frames of 1/60 s make the one second of delay; an earlier or later request fails.
        EXPECT_EQ(frame, 60);
        EXPECT_EQ(LoadingScene::SceneNumber, 9);
    }
}
