/*
 * Checks how bowls score paint blobs, when that wins, and what the win panel's buttons do. Most
 * tests make a blob with `blobNamed` and hand it to a bowl with `hit`, so scoring runs without
 * physics or waiting. The progress and the win flag are static members of `BowlCheck`, shared by
 * all bowls: hits on different bowls add up, and creating a bowl resets both. The last test spoils
 * a fresh scene in several ways and reads which unmet need is reported first.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneManager.h"
#include "game/minigames/carousel/MiniGameSelection.h"
#include "game/shell/LoadingScene.h"
#include "tests/game/minigames/colourmatch/ColourMatchFixture.h"

using namespace parktest;
using park::BowlCheck;

TEST_F(ColourMatchTest, FiveMatchingHitsFromAnEmptyBarFillItAndWinOnce) {
    // `underNozzle` follows `kColours`: 0 is Blue, 1 Orange, 2 Pink and 3 Green.
    park::BowlCheck& bowl = *underNozzle[0];
    // Each hit adds 1.078, and 5 × 1.078 = 5.39 is the full bar.
    const float heights[] = {1.078f, 2.156f, 3.234f, 4.312f, 5.39f};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_FALSE(win->activeSelf());
        hit(bowl, blobNamed("Blue(Clone)"));
        EXPECT_FLOAT_EQ(fill->size.y, heights[i]);
        EXPECT_FLOAT_EQ(fill->size.x, 0.52f);
        EXPECT_TRUE(fill->enabled());
        EXPECT_FLOAT_EQ(BowlCheck::barIncerement, heights[i]);
    }
    // The fifth height is drawn (the float nearest 5.39 is below the double 5.39) and wins.
    EXPECT_EQ(fill->size.y, 5.39f);
    EXPECT_TRUE(win->activeSelf());
    EXPECT_TRUE(BowlCheck::oneTime);
    EXPECT_FALSE(beltsAnimator->enabled());
    EXPECT_EQ(coins(), 50);
    // An assertion, not an expectation: `back()` below must not be reached with an empty event
    // list.
    ASSERT_EQ(eventsNamed("GameCompleted"), 1);
    EXPECT_EQ(analytics.events().back().parameters.at("GameCompleted"),
              "Mini Game Bowl Completed ");

    // After the win nothing scores, grows or pays again.
    for (int i = 0; i < 3; ++i)
        hit(*underNozzle[static_cast<std::size_t>(i % 2)], blobNamed("Blue(Clone)"));
    // The loop above sends blue blobs to the blue bowl twice and to the orange one once, and this
    // is an orange blob in the blue bowl. Matches and mismatches alike must leave the finished
    // game as it is.
    hit(bowl, blobNamed("Orange(Clone)"));
    EXPECT_EQ(fill->size.y, 5.39f);
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(eventsNamed("GameCompleted"), 1);
}

TEST_F(ColourMatchTest, AWonGameLeftByItsPanelPaysNothingMoreBeforeTheSceneGoes) {
    for (int i = 0; i < 5; ++i)
        hit(*underNozzle[0], blobNamed("Blue(Clone)"));
    ASSERT_EQ(coins(), 50);
    // The names are passed as text and looked up on the bowl's object, as a panel button would do
    // it; a name without a handler returns false and ends the test.
    for (const char* button : {"Retry", "next12", "LoadMain"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(AnimationEvents::call(underNozzle[0]->object(), button));
        // The button has cleared the win flag, so that flag can't be what holds back a second
        // payment when the next blob lands.
        EXPECT_FALSE(BowlCheck::oneTime);
        // A blob still falling lands before the loading screen takes over.
        hit(*underNozzle[0], blobNamed("Blue(Clone)"));
        tw.frame();
        EXPECT_EQ(coins(), 50);
        EXPECT_EQ(eventsNamed("GameCompleted"), 1);
    }
}

TEST_F(ColourMatchTest, FourHitsAndAnyNumberOfWrongColoursDoNotWin) {
    for (int i = 0; i < 4; ++i)
        hit(*underNozzle[2], blobNamed("Pink(Clone)"));
    // The last name differs from the bowl's colour in its first letter's case alone. Twelve wrong
    // hits leave the bar at 4 × 1.078 = 4.312.
    for (const char* wrong : {"Blue(Clone)", "Orange(Clone)", "Green(Clone)", "pink(Clone)"})
        for (int i = 0; i < 3; ++i)
            hit(*underNozzle[2], blobNamed(wrong));
    EXPECT_FLOAT_EQ(fill->size.y, 4.312f);
    EXPECT_FALSE(win->activeSelf());
    EXPECT_TRUE(beltsAnimator->isLive() || !beltsAnimator->enabled()); // untouched
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(eventsNamed("GameCompleted"), 0);
}

// The rows cover text before and after the colour, the bare colour, wrong case, another colour, a
// cut-off colour and the name of a blob already used up.
TEST_F(ColourMatchTest, ABowlTakesEveryBlobWhoseNameHoldsItsColourCaseSensitively) {
    const struct {
        const char* bowl;
        const char* blob;
        bool scores;
    } cases[] = {
        {"Blue", "Blue(Clone)", true},
        {"Blue", "Light Blue Drop", true},
        {"Blue", "Blue", true},
        {"Blue", "blue(Clone)", false},
        {"Blue", "BLUE(Clone)", false},
        {"Orange", "Orange(Clone)", true},
        {"Orange", "Pink(Clone)", false},
        {"Green", "Green(Clone)(Clone)", true},
        {"Green", BowlCheck::kSpentName, false},
        {"Pink", "Pin(Clone)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bowl) + " and " + c.blob);
        // Emptied before each row, so a scoring blob shows as exactly one step of 1.078 and a
        // refused one as 0, whatever the rows before did.
        fill->size = {0.52f, 0.0f};
        SceneObject& blob = blobNamed(c.blob);
        for (park::BowlCheck* bowl : underNozzle)
            if (bowl->name() == c.bowl) hit(*bowl, blob);
        EXPECT_FLOAT_EQ(fill->size.y, c.scores ? 1.078f : 0.0f);
        // Scoring renames the blob to `kSpentName`, while a refused blob keeps its name and could
        // still score in another bowl.
        EXPECT_EQ(blob.name(), c.scores ? std::string(BowlCheck::kSpentName) : c.blob);
    }
}

TEST_F(ColourMatchTest, ABlobScoresOnceHoweverOftenItTouchesBowlsOfItsColour) {
    // Belts are filled in the order of `kColours`, so child 3 is the green bowl; the assertion on
    // its name guards against that order changing.
    park::BowlCheck& onBelt =
        *tw->find("Belt 2")->transform().child(3)->object().getComponent<park::BowlCheck>();
    ASSERT_EQ(onBelt.name(), "Green");
    SceneObject& blob = blobNamed("Green(Clone)");
    hit(*underNozzle[3], blob); // lands
    hit(*underNozzle[3], blob); // bounces back in
    hit(onBelt, blob);          // rolls into the next green bowl
    // Three touches on two bowls give a single step, because after the first the blob's name no
    // longer holds "Green".
    EXPECT_FLOAT_EQ(fill->size.y, 1.078f);
    EXPECT_EQ(blob.name(), BowlCheck::kSpentName);
}

TEST_F(ColourMatchTest, ABowlCreatedLaterStartsTheCountAgain) {
    hit(*underNozzle[0], blobNamed("Blue(Clone)"));
    // Set by hand so that the reset shows: otherwise the flag would be false before the new bowl
    // came.
    BowlCheck::oneTime = true;
    // No frame passes between this and the checks, so the reset happens as the component is
    // created. A test that adds a bowl halfway through a game loses its progress.
    addBowl("Blue", *belts[0]);
    EXPECT_EQ(BowlCheck::barIncerement, 0.0f);
    EXPECT_FALSE(BowlCheck::oneTime);
}

TEST_F(ColourMatchTest, WithoutItsBarTheGameStillCountsToTheWin) {
    // The fill is a child of the bar and goes with it, so `fill` must not be read after this.
    tw->destroyNow(tw->find("BarEmpty"));
    for (int i = 0; i < 5; ++i)
        hit(*underNozzle[1], blobNamed("Orange(Clone)"));
    EXPECT_TRUE(win->activeSelf());
    EXPECT_EQ(coins(), 50);
}

TEST_F(ColourMatchTest, TheWinCelebratesWithTheSoundsObjectAsItsTimer) {
    // Moved away from 0 first, so that the 0 expected below can only come from the celebration.
    tw->find("Sounds")->transform().setLocalPosition({3.0f, 0.0f, 0.0f});
    for (int i = 0; i < 5; ++i)
        hit(*underNozzle[0], blobNamed("Blue(Clone)"));
    // The waits add up to 0.25, 1.25 and 3.05 s after the win. The second burst being silent at
    // the first stop shows that they are staggered and not fired together.
    tw.seconds(0.25);
    EXPECT_TRUE(bursts[0]->isPlaying());
    EXPECT_FALSE(bursts[1]->isPlaying());
    EXPECT_FLOAT_EQ(tw->find("Sounds")->transform().localPosition().x, 0.0f);
    tw.seconds(1.0);
    EXPECT_TRUE(bursts[1]->isPlaying());
    tw.seconds(1.8);
    EXPECT_TRUE(bursts[2]->isPlaying());
}

// The win panel's buttons, from a won game and from one still playing, with and without a
// carousel behind: the loading screen's number, time back to 1, the win flag cleared.
TEST_F(ColourMatchTest, ContinueAndHomeGoBackWhereTheCarouselOpenedAndRetryPlaysAgain) {
    // `back` is the carousel's index: 8 is used as it stands, and -1, no carousel, leads to 5.
    // Retry loads 14 in both cases.
    const struct {
        const char* button;
        int back;
        int loads;
    } cases[] = {
        {"next12", 8, 8},    {"LoadMain", 8, 8}, {"next12", -1, 5},
        {"LoadMain", -1, 5}, {"Retry", 8, 14},   {"Retry", -1, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " back to " + std::to_string(c.back));
        park::MiniGameSelection::backSceneLoadingIndex = c.back;
        // A value that no row expects, so a button that set nothing would be noticed.
        park::LoadingScene::SceneNumber = -7;
        BowlCheck::oneTime = true;
        Time::setScale(0.0f);
        // Events pile up over the rows, so the number before the press is taken off the number
        // after it.
        const int again = eventsNamed("PlayingAgain");
        ASSERT_TRUE(AnimationEvents::call(underNozzle[0]->object(), c.button));
        EXPECT_EQ(park::LoadingScene::SceneNumber, c.loads);
        EXPECT_EQ(tw->module<SceneManager>().requestedScene(), "LoadingScene");
        EXPECT_FALSE(BowlCheck::oneTime);
        EXPECT_EQ(Time::scale(), 1.0f);
        const bool retry = std::string(c.button) == "Retry";
        EXPECT_EQ(eventsNamed("PlayingAgain") - again, retry ? 1 : 0);
        if (retry) {
            EXPECT_EQ(analytics.events().back().parameters.at("PlayingAgain"),
                      "Mini Game Bowl Again");
        }
    }
    EXPECT_EQ(coins(), 0); // leaving pays nothing
}

// A plain `TEST`, because each row needs a scene of its own and builds it inside the loop.
TEST(ColourMatchContract, TheBowlsNamesEachAuthoringFault) {
    const struct {
        const char* fault;
        std::function<void(ColourMatchScene&)> spoil;
        // Text expected in the first unmet need; null means that the scene must have none. The
        // first row is the control, showing that the unspoilt scene meets its contract.
        const char* need;
    } cases[] = {
        {"none", [](ColourMatchScene&) {}, nullptr},
        {"a bowl named for no colour",
         [](ColourMatchScene& f) { f.underNozzle[0]->object().setName("Purple"); },
         "a colour name (\"Blue\", \"Orange\", \"Pink\", \"Green\")"},
        {"no win object", [](ColourMatchScene& f) { f.underNozzle[0]->next = nullptr; },
         "its setting \"next\" set"},
        {"a bar without its fill", [](ColourMatchScene& f) { f.tw->destroyNow(&f.fill->object()); },
         "the fill"},
        {"no bar", [](ColourMatchScene& f) { f.tw->destroyNow(f.tw->find("BarEmpty")); },
         "\"BarEmpty\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        ColourMatchScene f;
        c.spoil(f);
        ColourMatchScene::expectFirstNeed(f.needsOf({"BowlCheck"}), c.need);
    }
}
