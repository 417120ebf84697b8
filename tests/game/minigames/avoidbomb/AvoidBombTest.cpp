/*
 * Plays the avoid-the-bomb game from start popup to win, fail and leaving. BallJump scrolls the
 * view, takes the jumps and notices a ball that lags or falls; Platforms counts new landings,
 * widens the bar and pays the win; BombTrigger ends the game on contact. They share static state
 * (BallJump::check, Platforms::barFloat and oneTime) and the global time scale, so several tests
 * check that one outcome shuts out the others. Cases run in a loop get a new track each.
 */
#include <set>

#include "game/minigames/carousel/MiniGameSelection.h"
#include "game/shell/LoadingScene.h"
#include "tests/engine/ExpectNear.h"
#include "tests/game/minigames/avoidbomb/AvoidBombFixture.h"

using namespace parktest;
using enginetest::expectNear;
using park::BallJump;
using park::LoadingScene;
using park::Platforms;

namespace {

float cameraX(const AvoidBombTrack& t) {
    return t.camera->transform().position().x;
}

} // namespace

TEST_F(AvoidBombTest, TheStartShowsThePopupDrawsTheHeightsAndWaitsForPlay) {
    EXPECT_TRUE(popUp->activeSelf());
    EXPECT_TRUE(BallJump::check);
    // The heights are drawn at random, so they are checked against their limits; x must stay as
    // laid out.
    for (std::size_t k = 0; k < platforms.size(); ++k) {
        const vec3 at = pos(*platforms[k]);
        EXPECT_FLOAT_EQ(at.x, kFirstX + kSpacing * static_cast<float>(k));
        EXPECT_GE(at.y, BallJump::kLowestPlatform);
        EXPECT_LE(at.y, BallJump::kHighestPlatform);
    }
    EXPECT_FALSE(interactable());
    tw.frames(30);
    EXPECT_FLOAT_EQ(cameraX(*this), BallJump::kStartCameraX); // no scrolling before play

    controller->StartGamePlay();
    EXPECT_FALSE(popUp->activeSelf());
    EXPECT_TRUE(interactable());
    tw.frames(10);
    // Per frame, whatever the frame's length.
    EXPECT_NEAR(cameraX(*this), BallJump::kStartCameraX + 10 * kIncrement, 1e-4);
    // Frames are now of another length, yet ten more add the same 0.2, for 0.4 in all: the scroll
    // goes by frames and not by time.
    tw.setFrameTime(1.0f / 30.0f);
    tw.frames(10);
    EXPECT_NEAR(cameraX(*this), BallJump::kStartCameraX + 20 * kIncrement, 1e-4);
    EXPECT_FLOAT_EQ(camera->transform().position().z, -10.0f);
}

// With steps of 1.0 the view can pass the end by less than one step, which gives the upper limit
// below. Gravity is off so that the ball does not fall and end the game first.
TEST_F(AvoidBombTest, TheCameraStopsAtTheEndOfTheTrack) {
    controller->difficultyIncrement = 1.0f;
    body->setGravityScale(0.0f);
    controller->StartGamePlay();
    for (int k = 0; k < 60; ++k) {
        // The ball keeps up, so that only the end of the track stops the view.
        moveBall({cameraX(*this), 0.0f});
        tw.frame();
    }
    EXPECT_FALSE(controller->scrolling());
    EXPECT_GE(cameraX(*this), BallJump::kEndCameraX);
    EXPECT_LT(cameraX(*this), BallJump::kEndCameraX + 1.0f);
}

// `check` is what allows a jump: jumping clears it and landing on a platform not yet used sets it
// again. The heights are flattened because the drawn ones could put the next platform out of the
// jump's reach.
TEST_F(AvoidBombTest, AJumpComesBackOnlyFromANewPlatform) {
    flatten();
    controller->StartGamePlay();
    tw.frames(30); // the ball settles on its pad
    controller->singleJump();
    expectNear(body->velocity(), vec2(2.0f, 6.0f));
    controller->doubleJump(); // in the air: nothing
    expectNear(body->velocity(), vec2(2.0f, 6.0f));
    EXPECT_EQ(played(), std::vector<std::string>{"a"});
    EXPECT_FALSE(BallJump::check);

    // The frame limit makes a missed landing fail at the ASSERT below and not loop forever.
    for (int k = 0; k < 120 && platform(0).landings() == 0; ++k)
        tw.frame();
    ASSERT_EQ(platform(0).landings(), 1) << "the single jump lands on the next platform";
    EXPECT_TRUE(BallJump::check);
    EXPECT_FLOAT_EQ(bar->size.x, Platforms::kBarStep);
    EXPECT_FLOAT_EQ(bar->size.y, 0.52f);

    // A hop on the spot lands on the same platform again: no new jump, no bar.
    controller->singleJump();
    // Reported directly, since platform 0 already has its landing. `check` stays false, so the
    // double jump below is refused and no third sound plays.
    land(0);
    EXPECT_FALSE(BallJump::check);
    EXPECT_FLOAT_EQ(bar->size.x, Platforms::kBarStep);
    controller->doubleJump();
    EXPECT_EQ(played(), (std::vector<std::string>{"a", "a"}));
}

// One bar step is 0.539, so nine platforms give 4.851 and ten reach the winning 5.39. Repeats add
// nothing: the second row has 13 landings on 9 platforms.
TEST(AvoidBombBar, TenNewPlatformsWinOnceAndNineDoNot) {
    const struct {
        const char* what;
        std::vector<int> landings;
        bool won;
    } cases[] = {
        {"nine new platforms", {0, 1, 2, 3, 4, 5, 6, 7, 8}, false},
        {"nine, some landed on again", {0, 1, 1, 2, 3, 3, 3, 4, 5, 6, 7, 8, 0}, false},
        {"ten new platforms", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
        {"eleven: the win is paid once", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AvoidBombTrack t;
        t.controller->StartGamePlay();
        for (int k : c.landings) {
            t.land(k);
            // A frame after each landing gives the win a chance to be noticed, and to be paid
            // again on the eleventh.
            t.tw.frame();
        }
        t.tw.frames(3);
        EXPECT_EQ(t.next->activeSelf(), c.won);
        EXPECT_EQ(Platforms::oneTime, c.won);
        EXPECT_EQ(t.coins(), c.won ? 50 : 0);
        EXPECT_EQ(t.events("GameCompleted", "Mini Game Bomb Completed "), c.won ? 1 : 0);
        EXPECT_EQ(t.tw.logs().count("Single Call"), c.won ? 1 : 0);
        EXPECT_EQ(t.buttonsShown(), !c.won);
        const std::set<int> distinct(c.landings.begin(), c.landings.end());
        // The bar goes on growing after the win: eleven platforms give 5.929, still with one
        // payment of 50.
        EXPECT_NEAR(t.bar->size.x, static_cast<float>(distinct.size()) * 0.539f, 1e-4);
        if (!c.won) continue;
        EXPECT_GE(Platforms::barFloat, 5.39f);
        t.tw.seconds(0.3);
        EXPECT_TRUE(t.particles[0]->isPlaying()); // the celebration runs
    }
}

// Jumping needs the ball to be less than 1 ahead of the view. At 1.5 ahead the view has 0.5 to go,
// which is 25 frames: after 1 + 23 it has moved 0.48, and three frames later 0.54.
TEST_F(AvoidBombTest, ABallAheadOfTheViewCannotJumpUntilTheCameraCatchesUp) {
    body->setGravityScale(0.0f);
    controller->StartGamePlay();
    tw.frame();
    const float ahead = cameraX(*this) + 1.5f;
    moveBall({ahead, 0.0f});
    tw.frame();
    EXPECT_FALSE(interactable());
    // The view passes x - 1 after 0.5 / 0.02 frames.
    tw.frames(23);
    EXPECT_FALSE(interactable());
    tw.frames(3);
    EXPECT_TRUE(interactable());
}

// Both ways to lose show the panel about a second later, between 0.9 and 1.1 s. Unlike a bomb they
// neither stop time nor report a fail event. Lagging hides the jump buttons, falling does not.
TEST(AvoidBombFails, LaggingOrFallingShowsTheFailPanelASecondLaterAndNothingMore) {
    const struct {
        const char* what;
        float dx, y;
        bool hidesButtons;
    } cases[] = {
        {"behind the view", -5.5f, 0.0f, true},
        {"off the bottom", 0.0f, -4.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AvoidBombTrack t;
        t.body->setGravityScale(0.0f);
        t.controller->StartGamePlay();
        t.tw.frame();
        t.moveBall({cameraX(t) + c.dx, c.y});
        t.tw.frame();
        EXPECT_EQ(t.buttonsShown(), !c.hidesButtons);
        t.tw.seconds(0.9);
        EXPECT_FALSE(t.failPanel->activeSelf());
        t.tw.seconds(0.2);
        EXPECT_TRUE(t.failPanel->activeSelf());
        const float stopped = cameraX(t);
        t.tw.frames(10);
        EXPECT_FLOAT_EQ(cameraX(t), stopped); // the view stops with the panel
        EXPECT_EQ(t.events("GameFailed", "Mini Game Bomb Fail"), 0);
        EXPECT_FLOAT_EQ(Time::scale(), 1.0f);
        EXPECT_FALSE(t.tw.logs().contains("Fail intersitial"));
        // A ball landing on a new platform now is no win.
        t.land(0);
        EXPECT_FLOAT_EQ(Platforms::barFloat, 0.0f);
    }
}

// The game counts as failed at once, although its panel is still a second away. A landing in that
// gap must not count towards a win.
TEST_F(AvoidBombTest, ABallLandingWhileItsFailIsDueGrowsNoBar) {
    body->setGravityScale(0.0f);
    controller->StartGamePlay();
    tw.frame();
    moveBall({cameraX(*this) - 6.0f, 0.0f});
    tw.frame();
    ASSERT_TRUE(controller->failed());
    land(0);
    EXPECT_FLOAT_EQ(Platforms::barFloat, 0.0f);
    EXPECT_EQ(platform(0).landings(), 0);
}

// The explosion has two stages. On contact the ball is destroyed, the blast shown and the bomb's
// own picture hidden; a second later the bomb is gone, the panel is up and time stands still.
TEST_F(AvoidBombTest, ABombBlowsTheBallUpAndASecondLaterStopsTimeAndReportsTheFail) {
    park::BombTrigger& bomb = addBomb({kFirstX + kSpacing, 1.0f});
    SceneObject* bombObject = &bomb.object();
    controller->StartGamePlay();
    tw.frames(5);
    EXPECT_FALSE(bomb.blown());
    moveBall({kFirstX + kSpacing, 1.0f});
    // The frames let physics report the contact at the ball's new place.
    tw.frames(2);
    ASSERT_TRUE(bomb.blown());
    EXPECT_EQ(tw->find("ball"), nullptr);
    EXPECT_EQ(played(), std::vector<std::string>{"b"});
    EXPECT_FALSE(buttonsShown());
    EXPECT_TRUE(bombObject->transform().child(0)->object().activeSelf());
    EXPECT_FALSE(bombObject->getComponent<SpriteRenderer>()->enabled());
    EXPECT_FALSE(failPanel->activeSelf());

    // A Ref turns false when its object is destroyed, which the raw pointer cannot tell.
    Ref<SceneObject> held(bombObject);
    tw.seconds(1.05);
    EXPECT_FALSE(held);
    EXPECT_TRUE(failPanel->activeSelf());
    EXPECT_FLOAT_EQ(Time::scale(), 0.0f);
    EXPECT_EQ(events("GameFailed", "Mini Game Bomb Fail"), 1);
    EXPECT_TRUE(tw.logs().containsError("Fail intersitial"));
    EXPECT_EQ(coins(), 0);

    // The jumps are gone with the ball.
    controller->singleJump();
    EXPECT_EQ(played(), std::vector<std::string>{"b"});

    // Time is stopped at this point, so Retry() has to start it again before the scene is loaded.
    controller->Retry();
    EXPECT_FLOAT_EQ(Time::scale(), 1.0f);
    EXPECT_EQ(events("PlayingAgain", "Mini Game Bomb Again"), 1);
    EXPECT_EQ(LoadingScene::SceneNumber, 13);
}

// The ball is known by the body that a collider belongs to, so a collider on a child sets the bomb
// off while a crate with its own body does not.
TEST(AvoidBombBombs, OnlyTheBallSetsABombOff) {
    const struct {
        const char* what;
        bool byBall;
    } cases[] = {
        {"another body passing through", false},
        {"the ball, by a collider on a child of its body", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AvoidBombTrack t;
        const vec2 at{AvoidBombTrack::kFirstX + AvoidBombTrack::kSpacing, 1.0f};
        park::BombTrigger& bomb = t.addBomb(at);
        t.controller->StartGamePlay();
        t.tw.frames(5);
        if (c.byBall) {
            // Without its own collider the ball can touch the bomb through the child's alone.
            t.tw->destroyNow(t.ball->getComponent<CircleCollider>());
            t.tw.object("Shell", &t.ball->transform())
                .addComponent<CircleCollider>()
                .setRadius(0.3f);
            t.moveBall(at);
        } else {
            SceneObject& crate = placeAt(t.tw, "Crate", at);
            crate.addComponent<RigidBody>();
            crate.addComponent<CircleCollider>().setRadius(0.3f);
        }
        t.tw.frames(2);
        EXPECT_EQ(bomb.blown(), c.byBall);
        EXPECT_EQ(t.tw->find("ball") == nullptr, c.byBall);
        EXPECT_EQ(t.played(),
                  c.byBall ? std::vector<std::string>{"b"} : std::vector<std::string>{});
    }
}

TEST_F(AvoidBombTest, TwoBombsMetAtOnceFailTheGameOnce) {
    // Two bombs side by side that the ball meets in one step.
    park::BombTrigger& left = addBomb({kFirstX + kSpacing - 0.2f, 1.0f});
    // Each bomb is 0.6 wide, so around x = 27 the left one covers 26.5 to 27.1 and the right one
    // 26.9 to 27.5. The ball at 27 touches both.
    park::BombTrigger& right = addBomb({kFirstX + kSpacing + 0.2f, 1.0f});
    controller->StartGamePlay();
    tw.frames(5);
    moveBall({kFirstX + kSpacing, 1.0f});
    tw.frames(2);
    // Exactly one goes off; which one is left open, as it depends on the order in which physics
    // reports the contacts.
    EXPECT_NE(left.blown(), right.blown());
    EXPECT_EQ(played(), std::vector<std::string>{"b"});
    tw.seconds(1.05);
    EXPECT_EQ(events("GameFailed", "Mini Game Bomb Fail"), 1);
    EXPECT_EQ(tw.logs().count("Fail intersitial"), 1);
}

TEST_F(AvoidBombTest, AWonGameIsNotLostAfterwards) {
    park::BombTrigger& bomb = addBomb({kFirstX + 3 * kSpacing, 1.0f});
    body->setGravityScale(0.0f);
    controller->StartGamePlay();
    // Ten landings within one frame are enough: the win is noticed in the frame that follows.
    for (int k = 0; k < 10; ++k)
        land(k);
    tw.frame();
    ASSERT_TRUE(next->activeSelf());
    const float stopped = cameraX(*this);

    moveBall({kFirstX + 3 * kSpacing, 1.0f}); // through a bomb
    tw.frames(2);
    EXPECT_FALSE(bomb.blown());
    moveBall({cameraX(*this) - 6.0f, -5.0f}); // behind and fallen
    // Twice the delay of a fail, so a panel that was due would have appeared by now.
    tw.seconds(2.0);
    EXPECT_FALSE(failPanel->activeSelf());
    EXPECT_FLOAT_EQ(cameraX(*this), stopped); // the view stays on the celebration
    EXPECT_EQ(coins(), 50);
}

// Starts each button from a won game with time stopped. Home and continue go to the return point,
// or to scene 5 when it is -1; retry goes to 13 whatever the return point. The win panel's buttons
// clear oneTime, the fail panel's leave it set.
TEST(AvoidBombPanels, ContinueHomeAndRetryRestoreTimeAndLoadTheirScene) {
    enum class Button { WinNext, WinHome, FailHome, FailRetry };
    const struct {
        const char* what;
        Button button;
        int returnPoint;
        int scene;
        bool keepsWin;
    } cases[] = {
        {"continue", Button::WinNext, 9, 9, false},
        {"home from the win", Button::WinHome, 9, 9, false},
        {"home from the fail", Button::FailHome, 8, 8, true},
        {"home, opened without the carousel", Button::FailHome, -1, 5, true},
        {"retry", Button::FailRetry, 9, 13, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AvoidBombTrack t;
        park::MiniGameSelection::backSceneLoadingIndex = c.returnPoint;
        Platforms::oneTime = true;
        Time::setScale(0.0f);
        switch (c.button) {
        case Button::WinNext:
            t.platform(0).next12();
            break;
        case Button::WinHome:
            t.platform(0).LoadMain();
            break;
        case Button::FailHome:
            t.controller->LoadMain();
            break;
        case Button::FailRetry:
            t.controller->Retry();
            break;
        }
        EXPECT_FLOAT_EQ(Time::scale(), 1.0f);
        EXPECT_EQ(LoadingScene::SceneNumber, c.scene);
        EXPECT_EQ(Platforms::oneTime, c.keepsWin);
    }
}

// next12() clears oneTime while the bar is still at its winning width, so the game would look like
// a win not yet paid. The frames after the presses are where a second payment would show.
TEST_F(AvoidBombTest, LeavingAWonGameByItsButtonsPaysNoMore) {
    controller->StartGamePlay();
    for (int k = 0; k < 10; ++k)
        land(k);
    tw.frame();
    ASSERT_EQ(coins(), 50);
    // Pressed twice, and home as well, while the scene is still up before the loading screen.
    platform(0).next12();
    tw.frame();
    platform(0).next12();
    platform(1).LoadMain();
    tw.frames(3);
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(events("GameCompleted", "Mini Game Bomb Completed "), 1);
    EXPECT_EQ(tw.logs().count("Single Call"), 1);
}
