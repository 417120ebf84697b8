/*
 * Checks how game reports become analytics events, using an in-memory service in place of a real
 * one. A report's scene gives the event's name, and the game or ads event becomes the key of its
 * single parameter, with the text as value. Every report made in a world is followed by a flush.
 * The tests also cover the log lines, the component that reports scene starts and quitting, and
 * reports made while no world exists.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/analytics/Analytics.h"
#include "engine/testing/TestWorld.h"
#include "game/ads/AnalyticsVantor.h"
#include "game/ads/CustumAnalytics.h"
#include "game/register.h"
#include "tests/game/ads/AdsGameFixture.h"

using namespace park;
using engine::analytics::MemoryAnalytics;
using engine::analytics::Parameters;

namespace {

class AnalyticsVantorTest : public ::testing::Test {
protected:
    // The order of these three members matters, since they are built from top to bottom: the
    // game's types are registered before the world starts, and the memory service is taken from a
    // world that already exists.
    gametest::GameRegistered registered;
    engine::harness::TestWorld tw;
    MemoryAnalytics& memory = tw->module<engine::analytics::Analytics>().useMemory();

    // Matches whole lines. "Not Initialize on Startup" contains most of "Initialize on Startup",
    // and a looser search could confuse such texts.
    int lines(const std::string& text) {
        int n = 0;
        for (const auto& l : tw.logs().lines())
            if (l.text == text) ++n;
        return n;
    }
};

} // namespace

// The events the game sends, as their senders report them: names, keys and values as sent.
TEST_F(AnalyticsVantorTest, EachReportIsOneFlushedEventWithItsOneParameter) {
    using S = analyticsScenes;
    using G = analyticsGameEvents;
    using A = analyticsAdsEvents;
    struct Case {
        const char* sender;
        std::function<void()> report;
        const char* name;
        const char* key;
        const char* value;
    };
    // The inner lambda copies its captures, because it is called long after this one has returned
    // and its arguments are gone.
    auto game = [](S s, G g, std::string v) {
        return [=] { AnalyticsVantor::EventReport(s, g, v); };
    };
    auto ads = [](S s, A a, std::string v) {
        return [=] { AnalyticsVantor::EventReportAds(s, a, v); };
    };
    // The game's senders of these texts (coins, mini-games, rewarded videos) test their own
    // texts; here only what a report does with any text: it goes out as it stands.
    const Case cases[] = {
        {"a game report", game(S::MiniGame, G::GameCompleted, "  Mini Game x "), "MiniGame",
         "GameCompleted", "  Mini Game x "},
        {"an ads report", ads(S::Ads, A::RewardedAdFail, "Reward Ad Fail"), "Ads", "RewardedAdFail",
         "Reward Ad Fail"},
        {"a short report", [] { AnalyticsVantor::EventReport(S::Coins, G::CoinsDetails); }, "Coins",
         "CoinsDetails", "None"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sender);
        // Clearing also sets the flush count back, which is why each case can expect exactly one.
        memory.clear();
        c.report();
        ASSERT_EQ(memory.events().size(), 1u);
        EXPECT_EQ(memory.events()[0].name, c.name);
        // The whole parameter list is compared, so an additional parameter would fail as well. The
        // spaces around "  Mini Game x " must survive untrimmed.
        EXPECT_EQ(memory.events()[0].parameters, (Parameters{{c.key, c.value}}));
        EXPECT_EQ(memory.flushCalls(), 1);
        // This differs from the call count above: it shows that the event was already recorded
        // when the flush came. A flush made before the event would leave it at zero.
        EXPECT_EQ(memory.flushedCount(), 1u);
    }
}

TEST_F(AnalyticsVantorTest, EveryValueIsSentByItsName) {
    using S = analyticsScenes;
    using G = analyticsGameEvents;
    using A = analyticsAdsEvents;
    // The names are written out by hand, so a renamed enumerator or a changed text shows up here.
    // Spellings such as "LoadingScence" are what is really sent and must stay as they are.
    const std::pair<S, const char*> scenes[] = {{S::GamePlay, "GamePlay"},
                                                {S::MiniGame, "MiniGame"},
                                                {S::LoadingScence, "LoadingScence"},
                                                {S::Coins, "Coins"},
                                                {S::Ads, "Ads"}};
    const std::pair<G, const char*> games[] = {
        {G::SceneStart, "SceneStart"},
        {G::PlayButtonClicked, "PlayButtonClicked"},
        {G::RateGame, "RateGame"},
        {G::MiniGameSelection, "MiniGameSelection"},
        {G::GameFailed, "GameFailed"},
        {G::GameCompleted, "GameCompleted"},
        {G::PlayingAgain, "PlayingAgain"},
        {G::QuitedGame, "QuitedGame"},
        {G::MovedToMainMenuFromLevelComplete, "MovedToMainMenuFromLevelComplete"},
        {G::CoinsDetails, "CoinsDetails"},
        {G::UnlockItems, "UnlockItems"},
        {G::HintPurchase, "HintPurchase"}};
    const std::pair<A, const char*> ads[] = {{A::Banner, "Banner"},
                                             {A::Interstitial, "Interstitial"},
                                             {A::RewardedAdStart, "RewardedAdStart"},
                                             {A::RewardCompleted, "RewardCompleted"},
                                             {A::RewardedAdFail, "RewardedAdFail"},
                                             {A::RewardedButtonClicked, "RewardedButtonClicked"}};
    // The event is held fixed while the scene varies, and only the event's name is checked; the
    // two loops below do the reverse and check the key.
    for (const auto& [scene, name] : scenes) {
        memory.clear();
        AnalyticsVantor::EventReport(scene, G::SceneStart);
        EXPECT_EQ(memory.events().at(0).name, name);
    }
    for (const auto& [event, name] : games) {
        memory.clear();
        AnalyticsVantor::EventReport(S::GamePlay, event);
        // The short form takes no text, so "None" stands in as the value.
        EXPECT_EQ(memory.events().at(0).parameters, (Parameters{{name, "None"}}));
    }
    for (const auto& [event, name] : ads) {
        memory.clear();
        AnalyticsVantor::EventReportAds(S::Ads, event, "v");
        EXPECT_EQ(memory.events().at(0).parameters, (Parameters{{name, "v"}}));
    }
}

// Reports that share a scene are not merged: each keeps its own parameter and gets its own flush,
// in the order sent.
TEST_F(AnalyticsVantorTest, TwoReportsOfOneSceneAreTwoEventsOfThatName) {
    AnalyticsVantor::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::GameCompleted,
                                 "a");
    AnalyticsVantor::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::GameFailed, "b");
    ASSERT_EQ(memory.events().size(), 2u);
    EXPECT_EQ(memory.events()[0].name, "MiniGame");
    EXPECT_EQ(memory.events()[0].parameters, (Parameters{{"GameCompleted", "a"}}));
    EXPECT_EQ(memory.events()[1].name, "MiniGame");
    EXPECT_EQ(memory.events()[1].parameters, (Parameters{{"GameFailed", "b"}}));
    EXPECT_EQ(memory.flushCalls(), 2);
}

TEST_F(AnalyticsVantorTest, AReportWithTextSaysHowTheServiceStartsTheShortOneSaysNothing) {
    AnalyticsVantor::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::RateGame, "t");
    EXPECT_EQ(lines("Initialize on Startup"), 1);
    // Only the startup setting changes between the two reports, so the different log line can come
    // from nothing else.
    memory.configure({false});
    AnalyticsVantor::EventReportAds(analyticsScenes::Ads, analyticsAdsEvents::Banner, "t");
    EXPECT_EQ(lines("Not Initialize on Startup"), 1);

    // Comparing the line count before and after shows that the short form logs nothing whatever,
    // not just that one known text is absent.
    const auto before = tw.logs().lines().size();
    AnalyticsVantor::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::RateGame);
    EXPECT_EQ(tw.logs().lines().size(), before);
    EXPECT_EQ(memory.events().back().parameters, (Parameters{{"RateGame", "None"}}));
    // Two reports with text and one without: the short form is silent in the log but still
    // flushes.
    EXPECT_EQ(memory.flushCalls(), 3);
}

// Both scenes get the same number from the reset below, so it is the name that makes
// "DrawingScene" send a second event, with its "Playing Last Scene : " text.
TEST_F(AnalyticsVantorTest, ASceneStartIsReportedAndTheLastSceneAlsoCountsAsCompleted) {
    struct Case {
        const char* scene;
        std::vector<Parameters> sent;
    };
    const Case cases[] = {
        {"Main Scene", {{{"SceneStart", "Main Scene"}}}},
        {"DrawingScene",
         {{{"SceneStart", "DrawingScene"}},
          {{"GameCompleted", "Playing Last Scene : DrawingScene"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        memory.clear();
        // The scene must have its name before the component is added, as the component reports the
        // active scene when it starts.
        tw->resetScene(c.scene, 1);
        tw.object("Analytics").addComponent<CustumAnalytics>();
        tw.frame();
        // The log isn't cleared between cases; one line is still expected each time because the
        // scene's name is part of the text.
        EXPECT_EQ(lines(std::string("Analytics : Active Scene : ") + c.scene), 1);
        // Asserted so that the loop below can't index past the events received.
        ASSERT_EQ(memory.events().size(), c.sent.size());
        for (std::size_t i = 0; i < c.sent.size(); ++i) {
            EXPECT_EQ(memory.events()[i].name, "GamePlay");
            EXPECT_EQ(memory.events()[i].parameters, c.sent[i]);
        }
    }
}

TEST_F(AnalyticsVantorTest, QuittingIsReportedFromTheActiveScene) {
    tw->resetScene("Rides Menu", 2);
    tw.object("Analytics").addComponent<CustumAnalytics>();
    tw.frame();
    // Drops the scene start that the frame has just reported, leaving the quit event as the only
    // one to count.
    memory.clear();
    tw->quit();
    EXPECT_EQ(lines("Analytics : Quit From Scene : Rides Menu"), 1);
    ASSERT_EQ(memory.events().size(), 1u);
    EXPECT_EQ(memory.events()[0].name, "GamePlay");
    EXPECT_EQ(memory.events()[0].parameters, (Parameters{{"QuitedGame", "Rides Menu"}}));
}

// A plain test without the fixture, whose member would create a world before the body runs.
TEST(AnalyticsVantorWithoutWorld, AReportWithNoWorldIsDroppedQuietlyAndNotKeptForLater) {
    gametest::GameRegistered registered;
    // A world left over from elsewhere would make the rest of this test meaningless, so it stops
    // here.
    ASSERT_FALSE(engine::World::exists());
    // With no world there is no world log to read, so the lines are captured directly.
    engine::log::Capture logs;
    EXPECT_NO_THROW({
        AnalyticsVantor::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::SceneStart,
                                     "x");
        AnalyticsVantor::EventReportAds(analyticsScenes::Ads, analyticsAdsEvents::Banner, "y");
        AnalyticsVantor::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::SceneStart);
    });
    // Each captured line becomes a failure that quotes its text, which tells more than a wrong
    // count would.
    for (const engine::log::Line& line : logs.lines())
        ADD_FAILURE() << "logged: " << line.text;

    // The next world's service hears only its own reports.
    engine::harness::TestWorld tw;
    MemoryAnalytics& memory = tw->module<engine::analytics::Analytics>().useMemory();
    AnalyticsVantor::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::RateGame, "z");
    // Three reports were made earlier without a world. Had they been queued, this world's service
    // would hold four events instead of one.
    ASSERT_EQ(memory.events().size(), 1u);
    EXPECT_EQ(memory.events()[0].parameters, (Parameters{{"RateGame", "z"}}));
}
