/*
 * Checks the speeds that SpeedController gives the Animators of the decorative rides, which depend
 * on the scene's name. Each test links Animators to the controller, runs one frame and reads their
 * speeds.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/rides/SpeedController.h"
#include "tests/game/kits/GameWorld.h"

using namespace parktest;

TEST(SpeedControllerTest, DecorativeRidesTakeTheirSpeedsAndTheMenuOnlyTheChairSwings) {
    const struct {
        const char* scene;
        // A 2.0 in the menu row is the speed the Animators were authored with, so it means the
        // ride was left alone.
        float merrygoround, pirateboat, ferriswheel, chairswing;
    } cases[] = {{"Main Scene", 0.6f, 0.4f, 0.6f, 0.45f}, {"Main Menu", 2.0f, 2.0f, 2.0f, 0.45f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // A new world for each scene, so no ride or speed carries over from the case before.
        GameWorld g;
        g.tw->resetScene(c.scene, 0);
        auto ride = [&](const char* name) {
            Animator& a = g.tw.object(name).addComponent<Animator>();
            a.speed = 2.0f; // as authored
            return &a;
        };
        SceneObject& o = g.tw.object("Speeds");
        auto& speeds = GameWorld::inactive<park::SpeedController>(o, [&](park::SpeedController& s) {
            s.merrygoround = ride("Merry");
            s.pirateboat = ride("Boat");
            s.ferriswheel = ride("Wheel");
            s.chairswing = ride("Swing");
        });
        g.tw.frame();
        EXPECT_FLOAT_EQ(speeds.merrygoround->speed, c.merrygoround);
        EXPECT_FLOAT_EQ(speeds.pirateboat->speed, c.pirateboat);
        EXPECT_FLOAT_EQ(speeds.ferriswheel->speed, c.ferriswheel);
        EXPECT_FLOAT_EQ(speeds.chairswing->speed, c.chairswing);
    }
}

TEST(SpeedControllerTest, OnlyTheRidesItIsGivenAreTouched) {
    GameWorld g;
    g.tw->resetScene("Main Scene", 0);
    Animator& swing = g.tw.object("Swing").addComponent<Animator>();
    // The other three rides stay unlinked. The frame must still set the swing to 0.45 and log no
    // error.
    g.tw.object("Speeds").addComponent<park::SpeedController>().chairswing = &swing;
    g.tw.frame();
    EXPECT_FLOAT_EQ(swing.speed, 0.45f);
    for (const auto& l : g.tw.logs().lines())
        EXPECT_NE(l.level, log::Level::Error) << l.text;
}
