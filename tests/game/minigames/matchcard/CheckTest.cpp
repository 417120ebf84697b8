#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/SceneContract.h"
#include "game/minigames/carousel/MiniGameSelection.h"
#include "game/shell/LoadingScene.h"
#include "tests/game/minigames/matchcard/MatchCardFixture.h"

using namespace parktest;
using park::Check;
using park::LoadingScene;
using park::MiniGameSelection;

namespace {

// Card i shows picture i / 2: its pair is its neighbour in the deal.
int pairOf(int i) {
    return i ^ 1;
}

} // namespace

TEST_F(MatchCardTest, TheTableWaitsForTheStartButtonWithTheStateOfAnEarlierPlayCleared) {
    // What a play before left behind.
    Check::numberOfMatches = 6;
    Check::doCheck = 2;
    Check::barDecrement = 0.1f;
    Check::breakk = true;
    popUp->setActive(false);
    deal();
    EXPECT_TRUE(popUp->activeSelf());
    EXPECT_EQ(Check::numberOfMatches, 0);
    EXPECT_EQ(Check::doCheck, 0);
    EXPECT_FLOAT_EQ(Check::barDecrement, Check::kBarStart);
    EXPECT_FALSE(Check::breakk);
    for (int i = 0; i < 14; ++i)
        EXPECT_FALSE(pressable(i)) << i;
    tap(3);
    tw.frames(30);
    EXPECT_EQ(plays("cardflip"), 0);
    EXPECT_FLOAT_EQ(Check::barDecrement, Check::kBarStart); // no clock before the start

    start();
    EXPECT_FALSE(popUp->activeSelf());
    EXPECT_TRUE(starter().isGameStart);
    for (int i = 1; i < 14; ++i)
        EXPECT_FALSE(card(i).getComponent<Check>()->isGameStart) << i;
    for (int i = 0; i < 14; ++i)
        EXPECT_TRUE(pressable(i)) << i;
}

TEST_F(MatchCardTest, ATappedCardTurnsFaceUpAndWaitsWithItsColliderOff) {
    deal();
    start();
    tap(5);
    EXPECT_EQ(plays("cardflip"), 1);
    for (int i = 0; i < 14; ++i)
        EXPECT_FALSE(pressable(i)) << "during the turn, card " << i;
    tw.seconds(0.1);
    EXPECT_FALSE(faceUp(5)); // the first half of the turn shows the back
    tw.seconds(0.25);
    EXPECT_TRUE(faceUp(5));
    EXPECT_FLOAT_EQ(card(5).transform().localScale().x, 1.0f);
    EXPECT_FALSE(pressable(5));
    for (int i = 0; i < 14; ++i)
        if (i != 5) {
            EXPECT_TRUE(pressable(i)) << i;
        }
    EXPECT_EQ(Check::doCheck, 1);
    EXPECT_EQ(Check::gameobjectsNames[0], "Card 5");

    tap(5); // pressing the face-up card again is impossible
    tw.seconds(0.4);
    EXPECT_EQ(plays("cardflip"), 1);
    EXPECT_EQ(Check::doCheck, 1);
}

TEST_F(MatchCardTest, APairIsKeptAndAMismatchTurnsBackToBePlayedAgain) {
    deal();
    start();
    turnPair(2, pairOf(2));
    EXPECT_EQ(logged("Match"), 1);
    EXPECT_EQ(plays("matchcard"), 1);
    EXPECT_EQ(Check::numberOfMatches, 1);
    EXPECT_EQ(collider(2), nullptr);
    EXPECT_EQ(collider(3), nullptr);
    EXPECT_TRUE(faceUp(2));
    EXPECT_TRUE(faceUp(3));

    turnUp(4);
    turnUp(7);                    // pic2 and pic3
    EXPECT_EQ(Check::doCheck, 0); // judged in the frame after the turn
    for (int i : {0, 4, 7, 13})
        EXPECT_FALSE(pressable(i)) << "while the mismatch shows, card " << i;
    tw.seconds(0.3);
    EXPECT_TRUE(faceUp(4)) << "shown for 0.4 s";
    tw.seconds(0.45);
    EXPECT_FALSE(faceUp(4));
    EXPECT_FALSE(faceUp(7));
    EXPECT_EQ(Check::numberOfMatches, 1);
    EXPECT_EQ(plays("matchcard"), 1);
    for (int i : {0, 4, 7, 13})
        EXPECT_TRUE(pressable(i)) << i;

    // Both come back into play, and the kept pair never reacts again.
    turnPair(4, pairOf(4));
    turnPair(7, pairOf(7));
    tap(2);
    tw.seconds(0.5);
    EXPECT_EQ(Check::numberOfMatches, 3);
    EXPECT_EQ(plays("cardflip"), 8);
}

// The judgement comes a frame after the second card has turned. In that frame no third card
// (nor the first one again) is taken: the table stays off while two cards are up.
TEST(MatchCard, NoOtherCardTurnsWhileAPairWaitsForItsJudgement) {
    const struct {
        const char* what;
        int second;  // after card 0
        int pressed; // in the waiting frame
        int matches; // once judged
    } cases[] = {
        {"a third card beside a pair", 1, 6, 1},
        {"a third card beside a mismatch", 5, 6, 0},
        {"the first card again beside a pair", 1, 0, 1},
        {"the first card again beside a mismatch", 5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MatchCardTable f;
        f.deal();
        f.start();
        f.turnUp(0);
        f.tap(c.second);
        while (Check::doCheck < 2)
            f.tw.frame();
        for (int i = 0; i < 14; ++i)
            EXPECT_FALSE(f.pressable(i)) << "waiting, card " << i;
        // Whatever reaches a card then (a tap, a second finger) is refused.
        const int flips = f.plays("cardflip");
        f.card(c.pressed).getComponent<Check>()->onPress();
        EXPECT_EQ(f.plays("cardflip"), flips);
        EXPECT_FALSE(Check::canTurnUp());

        f.tw.seconds(1.0);
        EXPECT_EQ(Check::numberOfMatches, c.matches);
        EXPECT_EQ(Check::doCheck, 0);
        EXPECT_EQ(f.faceUp(c.pressed), c.pressed == 0 && c.matches == 1);
        // The table goes on: a pair found afterwards counts once.
        f.turnPair(10, 11);
        EXPECT_EQ(Check::numberOfMatches, c.matches + 1);
    }
}

TEST_F(MatchCardTest, SevenPairsWinOnceWithCoinsTheCelebrationAndTheClockStopped) {
    MiniGameSelection::backSceneLoadingIndex = 5;
    deal();
    start();
    for (int k = 0; k < 6; ++k)
        turnPair(2 * k, 2 * k + 1);
    EXPECT_FALSE(nextButton->activeSelf());
    EXPECT_EQ(coins(), 0);
    turnUp(12);
    turnUp(13);
    EXPECT_TRUE(nextButton->activeSelf());
    EXPECT_FALSE(starter().isGameStart);
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(events("GameCompleted", "Mini Game CardMatching Completed "), 1);
    const float left = Check::barDecrement;
    EXPECT_FALSE(particles[0]->isPlaying());
    tw.seconds(0.25);
    EXPECT_TRUE(particles[0]->isPlaying());
    EXPECT_FALSE(particles[1]->isPlaying());
    tw.seconds(1.0);
    EXPECT_TRUE(particles[1]->isPlaying());

    // Long after, through the continue button and a second tap on it: paid once, left once.
    tw.seconds(10);
    EXPECT_FLOAT_EQ(Check::barDecrement, left);
    EXPECT_TRUE(failPopup->activeSelf() == false);
    starter().play12();
    starter().play12();
    tw.frame();
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(events("GameCompleted", "Mini Game CardMatching Completed "), 1);
    EXPECT_EQ(LoadingScene::SceneNumber, 5);
    EXPECT_EQ(engine::Time::scale(), 1.0f);
}

TEST_F(MatchCardTest, TheBarShrinksEachFrameAndTheFailFollowsHalfASecondAfterItEnds) {
    deal();
    start();
    const float before = Check::barDecrement;
    tw.frames(100);
    EXPECT_NEAR(Check::barDecrement, before - 100 * Check::kBarStep, 1e-4);
    EXPECT_FLOAT_EQ(bar->size.x, Check::barDecrement);
    EXPECT_FLOAT_EQ(bar->size.y, 0.52f);

    turnUp(8); // a card up when the time ends stays up
    Check::barDecrement = 3.5f * Check::kBarStep;
    tw.frames(4);
    EXPECT_TRUE(Check::breakk);
    // At the end the bar is gone, not drawn at its sprite's own size.
    EXPECT_FALSE(bar->enabled());
    EXPECT_FALSE(failPopup->activeSelf());
    tap(0); // ignored from now on
    tw.seconds(0.4);
    EXPECT_FALSE(failPopup->activeSelf());
    tw.seconds(0.1);
    EXPECT_TRUE(failPopup->activeSelf());
    EXPECT_EQ(events("GameFailed", "Mini Game CardMatching Fail"), 1);
    EXPECT_EQ(engine::Time::scale(), 1.0f); // this game never stops time
    tap(2);
    tw.seconds(3);
    EXPECT_EQ(plays("cardflip"), 1);
    EXPECT_FALSE(faceUp(0));
    EXPECT_FALSE(nextButton->activeSelf());
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(events("GameFailed", "Mini Game CardMatching Fail"), 1);
}

TEST_F(MatchCardTest, ThePairFinishedAsTheBarRunsOutStillWinsAndNoFailFollows) {
    deal();
    start();
    for (int k = 0; k < 6; ++k)
        turnPair(2 * k, 2 * k + 1);
    turnUp(12);
    Check::barDecrement = 5 * Check::kBarStep; // gone during the last card's turn
    tap(13);
    tw.seconds(2);
    EXPECT_TRUE(Check::breakk);
    EXPECT_TRUE(nextButton->activeSelf());
    EXPECT_FALSE(failPopup->activeSelf());
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(events("GameFailed", "Mini Game CardMatching Fail"), 0);
}

TEST(MatchCard, ThePanelButtonsLeaveOnceForTheReturnSceneOrThisGame) {
    const struct {
        const char* button;
        int backIndex;
        int scene;
    } cases[] = {
        {"play12", 8, 8},  // back to the pool party the carousel was opened in
        {"play12", -1, 5}, // opened without the carousel: the square
        {"Retry", 8, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.backIndex));
        MatchCardTable f;
        MiniGameSelection::backSceneLoadingIndex = c.backIndex;
        LoadingScene::SceneNumber = 0;
        f.deal();
        f.start();
        const bool retry = std::string(c.button) == "Retry";
        for (int i = 0; i < 2; ++i) // a double tap
            retry ? f.starter().Retry() : f.starter().play12();
        EXPECT_EQ(LoadingScene::SceneNumber, c.scene);
        EXPECT_EQ(f.events("PlayingAgain", "Mini Game MatchCard Again"), retry ? 1 : 0);
        EXPECT_EQ(engine::Time::scale(), 1.0f);
    }
}

TEST(MatchCard, TheContractNamesEachAuthoringFault) {
    const struct {
        const char* fault;
        std::function<void(MatchCardTable&, Check&)> spoil;
        const char* need;
    } cases[] = {
        {"none", [](MatchCardTable&, Check&) {}, nullptr},
        {"no bar", [](MatchCardTable&, Check& c) { c.fillBar = nullptr; },
         "its setting \"fillBar\" set"},
        {"no win object", [](MatchCardTable&, Check& c) { c.nextButton = nullptr; },
         "its setting \"nextButton\" set"},
        {"a card short", [](MatchCardTable&, Check& c) { c.gameobjects.pop_back(); },
         "fourteen cards, seven pairs"},
        {"a picture without its pair",
         [](MatchCardTable& f, Check&) {
             f.card(13)
                 .transform()
                 .child(0)
                 ->child(0)
                 ->object()
                 .getComponent<SpriteRenderer>()
                 ->setSpriteByName("pic0");
         },
         "fourteen cards, seven pairs"},
        {"two cards of one name", [](MatchCardTable& f, Check&) { f.card(4).setName("Card 3"); },
         "a name of its own each"},
        {"a card without its picture",
         [](MatchCardTable& f, Check&) {
             f.tw->destroyNow(&f.card(0).transform().child(0)->object());
         },
         "a picture: a sprite on its first child's first child"},
        {"a card without its collider",
         [](MatchCardTable& f, Check&) { f.tw->destroyNow(f.collider(0)); },
         "a box collider to be tapped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        MatchCardTable f;
        f.deal();
        c.spoil(f, *f.cards.front()->getComponent<Check>());
        const std::vector<std::string> needs = f.cardNeeds();
        if (!c.need) {
            EXPECT_TRUE(needs.empty()) << needs.front();
            continue;
        }
        bool named = false;
        for (const std::string& n : needs)
            named = named || n.find(c.need) != std::string::npos;
        EXPECT_TRUE(named) << (needs.empty() ? "no need found" : needs.front());
    }
}
