/*
 * Runs the judge through real frames against a stall in which the cans stay wherever the test puts
 * them. A case builds the stall, sets can heights and the static throw count, steps time, then
 * reads the end buttons, the stars, the log and the toys. The count has to be set after
 * `buildStall`, because the frame run there starts the judge, and its start puts the count back to
 * 0. One test goes through a thrown ball instead, to tie the release to the count it raises.
 */
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/game/minigames/balltoss/BallTossFixture.h"

using namespace parktest;
using park::Count;

namespace {

// Below the judge's limit of -2.51, so a can at this height is down.
constexpr float kDown = -3.0f;     // lying on the ground below the shelf
// Above the judge's limit of -1.78, so a can at this height stands.
constexpr float kStanding = -1.0f; // on the shelf
// Between -2.51 and -1.78: such a can blocks the win and does not bring on the end either.
constexpr float kBetween = -2.0f;  // neither: tipped against the shelf's edge

} // namespace

// The two outcomes have different conditions. A win needs all six cans below -2.51 and a count of
// at most 4; the end without a win needs a count of exactly 4 and at least one can at -1.78 or
// higher. With five cans at -3, one at -2 and a count of 4, neither holds and the game stays open.
TEST_F(BallTossTest, TheJudgeWinsWithAllCansDownWithinFourThrowsAndEndsOnAStandingCanAtFour) {
    struct Case {
        const char* name;
        std::vector<float> ys;
        int throws;
        bool won;
        bool ended;
    };
    const std::vector<float> allDown(6, kDown);
    const std::vector<float> oneStanding{kDown, kDown, kStanding, kDown, kDown, kDown};
    const std::vector<float> oneBetween{kDown, kDown, kDown, kDown, kBetween, kDown};
    const Case cases[] = {
        {"all down before any throw counted", allDown, 0, true, true},
        {"all down with the fourth counted", allDown, 4, true, true},
        {"a fifth throw is never judged", allDown, 5, false, false},
        {"one standing after the fourth", oneStanding, 4, false, true},
        {"one standing after the third", oneStanding, 3, false, false},
        {"one standing after a fifth", oneStanding, 5, false, false},
        {"every can standing after the fourth", std::vector<float>(6, kStanding), 4, false, true},
        {"one between down and standing after the fourth", oneBetween, 4, false, false},
        {"down means below -2.51", std::vector<float>(6, -2.51f), 4, false, false},
        {"standing means -1.78 or higher",
         {kDown, kDown, kDown, kDown, kDown, -1.78f},
         4,
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Does nothing on the first pass, when both lists are still empty; later it removes the
        // previous case's judge and toys.
        clearStall();
        buildStall();
        setCans(c.ys);
        Count::throwBall = c.throws;
        tw.frames(3);
        EXPECT_EQ(ended(), c.ended);
        EXPECT_EQ(stars->object().activeSelf(), c.won);
        EXPECT_EQ(stars->isPlaying(), c.won);
        EXPECT_EQ(judge->i, c.won ? 1 : 0);
        EXPECT_EQ(tw.logs().count("done"), c.won ? 1 : 0);
        EXPECT_EQ(changedToys().size(), c.won ? 1u : 0u);
        // The log outlives the stall, so "done" from a won case would otherwise be counted in the
        // next one.
        tw.logs().clear();
    }
}

TEST_F(BallTossTest, ThePrizeIsOneSeededToyStoodUpAndGrownOnceWhileTheStarsGoOn) {
    for (std::uint64_t seed : {1u, 7u, 24u, 99u, 2026u}) {
        SCOPED_TRACE(seed);
        clearStall();
        Random::seed(seed);
        // Draws the number the judge is going to draw. Seeding again afterwards rewinds the
        // sequence, so this works as long as the prize is the first draw after the seed.
        const int expected = Random::range(0, Count::kToys);
        Random::seed(seed);
        buildStall();
        setCans(std::vector<float>(6, kDown));
        // A tenth of a second past the prize's duration, so the toy is compared at its final turn
        // and size.
        tw.seconds(Count::kPrizeSeconds + 0.1);
        ASSERT_EQ(changedToys(), std::vector<int>{expected});
        const Transform& toy = *toys->transform().child(expected);
        EXPECT_EQ(toy.localScale(), vec3(1.5f, 1.5f, 0.8f)); // its own z kept
        EXPECT_NEAR(toy.localEulerAngles().z, 0.0f, 1e-3f);
        // Won frame after frame: the stars are asked again, the prize is not given again.
        stars->stop();
        tw.frame();
        EXPECT_TRUE(stars->isPlaying());
        tw.seconds(1);
        EXPECT_EQ(tw.logs().count("done"), 1);
        EXPECT_EQ(changedToys().size(), 1u);
        tw.logs().clear();
    }
}

TEST_F(BallTossTest, TheCountStartsAgainWithEveryStall) {
    // A leftover count from an earlier stall. If it survived the build, the standing cans would
    // end the game at once.
    Count::throwBall = 4;
    buildStall();
    EXPECT_EQ(Count::throwBall, 0);
    tw.frames(2);
    EXPECT_FALSE(ended()); // every can stands, no throw counted yet
}

// The wait is bracketed: 2.5 s after the flick the count is still 3, and at 3.1 s it is 4. In the
// second case the cans fall at 2.5 s, so the win does not have to wait for the fourth throw to be
// counted.
TEST_F(BallTossTest, TheFourthThrowIsJudgedThreeSecondsAfterItsRelease) {
    struct Case {
        const char* name;
        bool lastCansFallMeanwhile;
    };
    for (const Case c :
         {Case{"a can still stands", false}, Case{"the cans fall meanwhile", true}}) {
        SCOPED_TRACE(c.name);
        clearStall();
        buildStall();
        setCans({kDown, kDown, kDown, kDown, kStanding, kStanding});
        Count::throwBall = 3;
        // The cans have no colliders, so this ball cannot knock them over; their heights change
        // through `setCans` alone.
        park::TestBallDrag& fourth = ball("Ball", {-6.0f, -3.0f});
        tw.frame();
        flick(fourth, {3.0f, 2.0f});
        tw.seconds(2.5);
        EXPECT_EQ(Count::throwBall, 3);
        EXPECT_FALSE(ended());
        if (c.lastCansFallMeanwhile) setCans(std::vector<float>(6, kDown));
        tw.seconds(0.6);
        EXPECT_EQ(Count::throwBall, 4);
        EXPECT_TRUE(ended());
        EXPECT_EQ(judge->i, c.lastCansFallMeanwhile ? 1 : 0);
        EXPECT_EQ(stars->isPlaying(), c.lastCansFallMeanwhile);
        // The ball is not on the fixture's list of stall objects, so `clearStall` would leave it
        // for the next case.
        tw->destroyNow(fourth.object());
    }
}

TEST_F(BallTossTest, TheJudgesContractAsksForTheCansTheToysAndItsButtons) {
    SceneObject& stall = tw.object("Stall");
    stall.setActive(false);
    stall.addComponent<Count>();
    auto issues = needs(stall);
    for (const char* part :
         {"\"reload\"", "\"next\"", "\"backBtn\"", "\"startsPS\"", "can 1 (5)", "Toys"})
        EXPECT_TRUE(mentions(issues, part)) << part;

    // The second round supplies the objects but leaves them incomplete: cans with a collider and
    // no body, and a shelf with one toy where eight belong. The complaints move from missing
    // objects to missing parts.
    SceneObject& shelf = tw.object("Toys", &stall.transform());
    for (std::string_view name : Count::kCans) {
        SceneObject& can = tw.object(std::string(name), &stall.transform());
        can.addComponent<BoxCollider>();
    }
    tw.object("Toy", &shelf.transform());
    issues = needs(stall);
    EXPECT_TRUE(mentions(issues, "RigidBody"));
    EXPECT_TRUE(mentions(issues, "prize toys"));
    EXPECT_FALSE(mentions(issues, "Collider on"));
}

TEST_F(BallTossTest, ACanThatIsGoneIsNeitherDownNorStanding) {
    buildStall();
    setCans(std::vector<float>(6, kDown));
    // From here `cans[3]` points to a destroyed object, so `setCans`, which walks the whole list,
    // must not be called again.
    tw->destroyNow(cans[3]);
    Count::throwBall = 4;
    tw.frames(3);
    EXPECT_FALSE(ended()); // the other five are down: no win without the sixth, and no end
    EXPECT_EQ(judge->i, 0);
    cans[0]->transform().setPosition({0.0f, kStanding, 0.0f});
    tw.frame();
    EXPECT_TRUE(ended());
    EXPECT_FALSE(stars->isPlaying());
    // Drops the dangling pointer, so that no later walk over the list reaches it.
    cans.erase(cans.begin() + 3);
}
