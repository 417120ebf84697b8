#include <array>
#include <set>
#include <utility>

#include "tests/engine/ExpectNear.h"
#include "tests/game/minigames/hammerhit/HammerHitFixture.h"

using namespace parktest;
using enginetest::expectNear;
using park::BarCheck;
using park::HammerHit;
using park::Trigger;

namespace {

// Where each kind stands in each hole, as the stall's art is drawn around them.
constexpr std::array<std::pair<vec2, vec2>, 8> kHoles{{
    {{-2.6f, 0.53f}, {-2.24f, 0.68f}},
    {{-0.02f, 0.84f}, {0.33f, 1.11f}},
    {{-0.95f, -0.34f}, {-0.59f, -0.2f}},
    {{1.24f, -0.29f}, {1.6f, -0.2f}},
    {{2.78f, 0.65f}, {3.1f, 0.81f}},
    {{1.85f, 1.78f}, {2.161f, 1.914f}},
    {{-0.33f, 2.21f}, {-0.01f, 2.31f}},
    {{-2.41f, 1.71f}, {-2.07f, 1.82f}},
}};

} // namespace

TEST_F(HammerHitTest, EverySecondOneTargetPopsUpAtAHoleAndEveryHoleAndBothKindsComeUp) {
    std::set<std::pair<int, int>> seen;
    for (int cycle = 0; cycle < 200; ++cycle) {
        SCOPED_TRACE(cycle);
        const int hole = spawner->randomNumber;
        const int kind = spawner->randomNumberForbombOrFace;
        ASSERT_GE(hole, 1);
        ASSERT_LE(hole, 8);
        ASSERT_TRUE(kind == 1 || kind == 2);
        seen.insert({hole, kind});
        // Child 0 (the face here) shows for kind 1, child 1 (the bomb) for kind 2.
        SceneObject& shown = kind == 1 ? *face : *bomb;
        EXPECT_TRUE(shown.activeSelf());
        EXPECT_FALSE((kind == 1 ? *bomb : *face).activeSelf());
        const auto& places = kHoles[static_cast<std::size_t>(hole - 1)];
        expectNear(shown.transform().localPosition(),
                   vec3(kind == 1 ? places.first : places.second, 0));
        // Nothing moves in between.
        tw.seconds(0.95);
        EXPECT_TRUE(shown.activeSelf());
        tw.seconds(0.05);
    }
    EXPECT_EQ(seen.size(), 16u) << "every hole with either kind";
}

TEST_F(HammerHitTest, ABonkSwingsTheHammerMakesTheFaceSadForAMomentAndScoresOnce) {
    tw.logs().clear();
    faceTrigger->onPress();
    EXPECT_TRUE(faceHammer->activeSelf());
    EXPECT_EQ(played("Sounds/Effects"), std::vector<std::string>{"click"});
    EXPECT_FLOAT_EQ(BarCheck::width, Trigger::kScorePerHit);
    // However fast the taps come, one appearance scores once and swings once.
    faceTrigger->onPress();
    tw.frame();
    faceTrigger->onPress();
    EXPECT_FLOAT_EQ(BarCheck::width, Trigger::kScorePerHit);
    EXPECT_EQ(played("Sounds/Effects").size(), 1u);

    tw.seconds(0.16); // landed
    EXPECT_EQ(picture(*face), "face_sad");
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_FALSE(faceHammer->activeSelf()) << "hidden as soon as it lands";
    tw.seconds(0.16); // back up, and the flash over
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(picture(*face), "face_happy");
    expectNear(faceHammer->transform().localEulerAngles(), vec3(0.0f));
}

TEST_F(HammerHitTest, TheHammerSwingsDownToItsAngle) {
    faceTrigger->onPress();
    tw.seconds(0.1);
    const float midway = faceHammer->transform().localEulerAngles().z;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, Trigger::kSwingDegrees);
    bombTrigger->onPress();
    tw.seconds(0.151);
    EXPECT_NEAR(bombHammer->transform().localEulerAngles().z, Trigger::kSwingDegrees, 1e-3);
}

TEST_F(HammerHitTest, EachAppearanceMayBeScoredAgainEvenAtTheSameHole) {
    faceTrigger->onPress();
    tw.seconds(HammerHit::kCycleSeconds);
    // The next cycle cleared the mark, wherever the face went.
    EXPECT_EQ(Trigger::i, 0);
    faceTrigger->onPress();
    EXPECT_FLOAT_EQ(BarCheck::width, 2 * Trigger::kScorePerHit);
}

TEST_F(HammerHitTest, ASecondBonkInTheFirstOnesSwingKeepsItsHammerInSight) {
    faceTrigger->onPress();
    tw.seconds(0.1);
    Trigger::i = 0; // a new appearance came up meanwhile
    faceTrigger->onPress();
    tw.seconds(0.08); // the first swing would have landed and hidden the hammer here
    EXPECT_TRUE(faceHammer->activeSelf());
    tw.seconds(0.5);
    EXPECT_FALSE(faceHammer->activeSelf());
    EXPECT_EQ(picture(*face), "face_happy");
    expectNear(faceHammer->transform().localEulerAngles(), vec3(0.0f));
    EXPECT_FLOAT_EQ(BarCheck::width, 2 * Trigger::kScorePerHit);
}

TEST_F(HammerHitTest, FiveBonksWinFourDoNot) {
    for (const int bonks : {4, 5}) {
        SCOPED_TRACE(bonks);
        BarCheck::width = 0.0f;
        bar->a = 0.0f;
        HammerHit::i = 0;
        for (int k = 0; k < bonks; ++k)
            bonkAndWaitACycle();
        tw.seconds(0.5); // the drawn bar catches up
        const bool won = bonks == 5;
        EXPECT_EQ(ended(), won);
        EXPECT_EQ(offered(), won);
        EXPECT_EQ(confetti->object().activeSelf(), won);
        EXPECT_EQ(confetti->isPlaying(), won);
        // The drawn bar ends at most one step beyond the score.
        EXPECT_GT(fill->size.x, BarCheck::width);
        EXPECT_LE(fill->size.x, BarCheck::width + BarCheck::kGrowPerFrame + 1e-4f);
        EXPECT_FLOAT_EQ(fill->size.y, BarCheck::kFillHeight);
    }
}

TEST_F(HammerHitTest, AWinStopsTheTargetsWhereTheyAre) {
    for (int k = 0; k < 5; ++k)
        bonkAndWaitACycle();
    ASSERT_TRUE(ended());
    spawner->randomNumber = 0;
    tw.seconds(3.0);
    EXPECT_EQ(spawner->randomNumber, 0) << "no appearance after the win";
    EXPECT_TRUE(ended()) << "and the end stays";
}

TEST_F(HammerHitTest, TheBombEndsTheGameEvenOneBonkShortOfTheWin) {
    for (int k = 0; k < 4; ++k)
        bonkAndWaitACycle();
    bombTrigger->onPress();
    EXPECT_EQ(HammerHit::i, 1);
    EXPECT_TRUE(bombHammer->activeSelf());
    EXPECT_FALSE(offered()) << "not before the blast";
    tw.seconds(0.16);
    EXPECT_TRUE(explosion->activeSelf());
    EXPECT_TRUE(bomb->getComponent<SpriteRenderer>()->enabled());
    tw.seconds(0.16);
    EXPECT_FALSE(bomb->getComponent<SpriteRenderer>()->enabled());
    EXPECT_FALSE(bombHammer->activeSelf());
    EXPECT_TRUE(ended());
    EXPECT_FALSE(confetti->object().activeSelf());

    // The current wait runs out, then nothing comes up any more.
    tw.seconds(HammerHit::kCycleSeconds);
    spawner->randomNumber = 0;
    tw.seconds(3.0);
    EXPECT_EQ(spawner->randomNumber, 0);

    // A blown-up bomb takes no second bonk.
    bombTrigger->onPress();
    EXPECT_FALSE(bombHammer->activeSelf());
}

TEST_F(HammerHitTest, ATapOnTheShownTargetReachesIt) {
    // Wait for an appearance of the face and tap where it stands.
    for (int cycle = 0; cycle < 20 && !face->activeSelf(); ++cycle)
        tw.seconds(HammerHit::kCycleSeconds);
    ASSERT_TRUE(face->activeSelf());
    const vec2 at(face->transform().position());
    tw.touchDown(0, px(at));
    tw.frame();
    tw.touchUp(0);
    tw.frame();
    EXPECT_FLOAT_EQ(BarCheck::width, Trigger::kScorePerHit);
}
