/*
 * Exercises the simulated primary ads SDK: loading, showing, banners, initialisation, app state
 * and chosen failures. The tests share one rhythm. They set the behaviour through editSettings,
 * make a call, advance frames or seconds, and then look at the callbacks, the overlay and the
 * journal. Results arrive at a later frame and not inside the call, so a check placed before the
 * frame shows that nothing has come yet. The overlay stands for the screen and takes the user's
 * part through click() and close().
 */
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/AdsFixture.h"

using namespace engine;
using namespace engine::ads;
using enginetest::AdsFixture;

namespace {

using PrimaryAdsTest = AdsFixture;

using V = std::vector<std::string>;

} // namespace

TEST_F(PrimaryAdsTest, FailedLoadsCarryTheirErrorAndNoAd) {
    struct Case {
        const char* label;
        std::function<void(SimulatedPrimaryAds::Format&)> set;
        std::string unit;
        AdError expected;
    };
    const std::vector<Case> cases = {
        {"no fill", [](auto& f) { f.fill = false; }, "unit-a", Primary::noFillError()},
        {"load error",
         [](auto& f) {
             f.loadError = AdError{2, "Network error."};
         },
         "unit-a", AdError{2, "Network error."}},
        {"no unit", [](auto&) {}, "", Primary::invalidRequestError()},
    };
    for (const auto& c : cases) {
        // Back to the defaults before each case; otherwise the "no fill" of the first would still
        // hold in the next.
        primary.setSettings({});
        primary.editSettings([&](auto& s) { c.set(s.interstitial); });
        journal.clear();
        auto answer = loadInterstitial(c.unit);
        tw.frame();
        ASSERT_TRUE(answer->came) << c.label;
        EXPECT_EQ(answer->ad, nullptr) << c.label;
        ASSERT_TRUE(answer->error) << c.label;
        EXPECT_EQ(*answer->error, c.expected) << c.label;
        // The whole journal is compared, so a second answer or a stray "loaded" would fail as
        // well.
        EXPECT_EQ(journal.summary(), (V{"primary interstitial load",
                                        "primary interstitial failedToLoad " + c.expected.text()}))
            << c.label;
    }
}

TEST_F(PrimaryAdsTest, ALoadIsAnsweredAfterItsLatencyNeverInsideTheCall) {
    // Three frames of latency: the load is made at frame 1, frames 2 and 3 bring nothing, and the
    // answer comes at frame 4, as the journal's frame numbers confirm.
    primary.editSettings([](auto& s) { s.interstitial.latencyFrames = 3; });
    tw.frame();
    auto answer = loadInterstitial("unit-a");
    tw.frames(2);
    EXPECT_FALSE(answer->came);
    tw.frame();
    ASSERT_TRUE(answer->came);
    ASSERT_TRUE(answer->ad);
    EXPECT_FALSE(answer->error);
    EXPECT_TRUE(answer->ad->canShow());
    EXPECT_EQ(answer->ad->responseInfo().responseId, "sim-1");
    const auto records = journal.records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].frame, 1u);
    EXPECT_EQ(records[1].frame, 4u);

    // Even without latency the answer waits for the next frame, so a caller can finish its own
    // work before the callback runs.
    primary.editSettings([](auto& s) { s.interstitial.latencyFrames = 0; });
    auto quick = loadInterstitial("unit-a");
    EXPECT_FALSE(quick->came);
    tw.frame();
    EXPECT_TRUE(quick->came);
}

TEST_F(PrimaryAdsTest, AnInterstitialShowsClosesItselfAndIsUsedUp) {
    // The countdown of 5 seconds does not hold up an interstitial, whose close button is available
    // at once; the 1 second is when it closes by itself.
    setOverlay(5.0f, 1.0f);
    auto answer = loadInterstitial("unit-a");
    tw.frame();
    auto ad = answer->ad;
    ASSERT_TRUE(ad);
    listen(*ad);
    ad->show();
    EXPECT_TRUE(heard.empty()) << "events come later";
    // The ad is used up by the call itself, before any of its events have been delivered.
    EXPECT_FALSE(ad->canShow());
    auto view = overlay.current();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->kind, AdKind::Interstitial);
    EXPECT_EQ(view->id, "unit-a");
    EXPECT_TRUE(view->closeAvailable);
    tw.frame();
    EXPECT_EQ(heard, (V{"opened", "impression", "paid 1500 USD"}));
    tw.seconds(1.0);
    // The time above takes the ad off the screen; this further frame lets the "closed" event reach
    // its handler.
    tw.frame();
    EXPECT_FALSE(overlay.isShowing());
    EXPECT_EQ(heard.back(), "closed");

    heard.clear();
    // Showing a used ad is not silent: it answers with failedToOpen at the next frame and puts
    // nothing on the screen.
    ad->show();
    tw.frame();
    EXPECT_EQ(heard, (V{"failedToOpen " + Primary::alreadyShownError().text()}));
    EXPECT_FALSE(overlay.isShowing());
}

TEST_F(PrimaryAdsTest, ARewardedAdCountsDownThenRewards) {
    struct Case {
        const char* label;
        bool skip;
        bool closeEarly;
        V expected;
        const char* closedResult;
    };
    // The reward comes before "closed" when the ad is watched. In the "skipped" case the countdown
    // runs out as usual, but no reward is given.
    const std::vector<Case> cases = {
        {"watched", false, false, {"reward coins 1", "closed"}, "earned"},
        {"skipped", true, false, {"closed"}, "not earned"},
        {"closed early", false, true, {"closed"}, "not earned"},
    };
    // A countdown of 2 seconds, then half a second until the ad closes itself. After 1 second
    // about 1 is left; 2 more make 3, past the 2.5 at which a watched ad is gone.
    setOverlay(2.0f, 0.5f);
    for (const auto& c : cases) {
        // Set in every round, so the skip of the second case does not carry over to the third.
        primary.editSettings([&](auto& s) { s.rewarded.skipReward = c.skip; });
        journal.clear();
        auto answer = loadRewarded("unit-r");
        tw.frame();
        ASSERT_TRUE(answer->ad) << c.label;
        std::vector<std::string> got;
        answer->ad->closed.add([&] { got.push_back("closed"); });
        answer->ad->show([&](const Reward& r) {
            got.push_back("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
        });
        tw.seconds(1.0);
        auto view = overlay.current();
        ASSERT_TRUE(view) << c.label;
        EXPECT_EQ(view->kind, AdKind::Rewarded);
        EXPECT_NEAR(view->secondsLeft, 1.0f, 0.05f) << c.label;
        EXPECT_FALSE(view->closeAvailable);
        // close() works on the overlay although the view has just said that closing is not
        // available yet; that is how an ad ends without its reward.
        if (c.closeEarly) overlay.close();
        tw.seconds(2.0);
        EXPECT_FALSE(overlay.isShowing()) << c.label;
        EXPECT_EQ(got, c.expected) << c.label;
        EXPECT_EQ(journal.count("closed"), 1) << c.label;
        for (const auto& r : journal.records()) {
            if (r.event == "closed") {
                EXPECT_EQ(r.result, c.closedResult) << c.label;
            }
        }
    }
}

TEST_F(PrimaryAdsTest, AShowErrorFailsToOpenAndNothingIsShown) {
    primary.editSettings([](auto& s) { s.interstitial.showError = AdError{5, "Video failed."}; });
    auto answer = loadInterstitial("unit-a");
    tw.frame();
    listen(*answer->ad);
    answer->ad->show();
    EXPECT_FALSE(overlay.isShowing());
    // Two seconds' worth of frames at 60 a second, time enough for a late "opened" or "closed" to
    // turn up if the failed show had left one waiting.
    tw.frames(120);
    EXPECT_EQ(heard, (V{"failedToOpen Video failed. (code 5)"}));
}

TEST_F(PrimaryAdsTest, OnlyOneFullScreenAdIsOnTheScreen) {
    // With no automatic close the first ad holds the screen until overlay.close() below.
    setOverlay(5.0f, std::nullopt);
    auto first = loadInterstitial("unit-a");
    auto second = loadAppOpen("unit-o");
    tw.frame();
    first->ad->show();
    // Only the second ad is listened to, so the first one's opening events do not mix into
    // `heard`.
    listen(*second->ad);
    second->ad->show();
    tw.frame();
    EXPECT_EQ(heard, (V{"failedToOpen " + Primary::busyError().text()}));
    EXPECT_TRUE(second->ad->canShow()) << "a show refused for a busy screen does not use it up";
    overlay.close();
    tw.frame();
    heard.clear();
    // The same ad object is shown again without a new load, which proves that the refusal left it
    // usable.
    second->ad->show();
    tw.frame();
    EXPECT_EQ(heard, (V{"opened", "impression", "paid 1500 USD"}));
}

TEST_F(PrimaryAdsTest, AppOpenAdsReportClicksAndMayAnswerWithNothing) {
    setOverlay(5.0f, std::nullopt);
    auto answer = loadAppOpen("unit-o");
    tw.frame();
    ASSERT_TRUE(answer->ad);
    listen(*answer->ad);
    answer->ad->show();
    tw.frame();
    overlay.click();
    tw.frame();
    overlay.close();
    tw.frame();
    EXPECT_EQ(heard, (V{"opened", "impression", "paid 1500 USD", "clicked", "closed"}));

    // An answer with neither ad nor error is a third outcome besides success and failure, so code
    // that loads ads has to check both.
    primary.editSettings([](auto& s) { s.appOpen.answerWithNothing = true; });
    auto nothing = loadAppOpen("unit-o");
    tw.frame();
    EXPECT_TRUE(nothing->came);
    EXPECT_FALSE(nothing->ad);
    EXPECT_FALSE(nothing->error);
}

TEST_F(PrimaryAdsTest, UnitsCanHaveTheirOwnSettings) {
    // Settings for one unit apply to that unit alone; "slot-1" has none and loads normally.
    // "slot-3" does load, but its ad reports that it cannot be shown, so having an ad is not the
    // same as being able to show it.
    primary.editSettings([](auto& s) {
        s.unit("slot-2", AdKind::Interstitial).fill = false;
        s.unit("slot-3", AdKind::Interstitial).showable = false;
    });
    auto a = loadInterstitial("slot-1");
    auto b = loadInterstitial("slot-2");
    auto c = loadInterstitial("slot-3");
    tw.frame();
    ASSERT_TRUE(a->ad);
    EXPECT_TRUE(a->ad->canShow());
    EXPECT_EQ(b->error, Primary::noFillError());
    ASSERT_TRUE(c->ad);
    EXPECT_FALSE(c->ad->canShow());
}

TEST_F(PrimaryAdsTest, DestroyingAnAdSilencesItAndTakesItOffTheScreen) {
    setOverlay(5.0f, std::nullopt);
    auto answer = loadInterstitial("unit-a");
    tw.frame();
    auto ad = answer->ad;
    listen(*ad);
    ad->show();
    // Destroyed before a frame has passed, so the opening events still waiting from show() must be
    // dropped too.
    ad->destroy();
    ad->destroy(); // twice does nothing
    EXPECT_FALSE(overlay.isShowing());
    EXPECT_FALSE(ad->canShow());
    // A destroyed ad ignores show() altogether, unlike a used one, which reports failedToOpen.
    ad->show();
    tw.frames(10);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(journal.count("destroy"), 1);
}

TEST_F(PrimaryAdsTest, AHandleLetGoWhileOnScreenIsSafe) {
    setOverlay(5.0f, 0.5f);
    {
        // Lives only in this block, so the test gives up its handle while the ad is showing. The
        // overlay must keep what it needs and still close the ad after half a second.
        auto answer = loadInterstitial("unit-a");
        tw.frame();
        answer->ad->show();
    }
    EXPECT_TRUE(overlay.isShowing());
    tw.seconds(1.0);
    EXPECT_FALSE(overlay.isShowing());
}

TEST_F(PrimaryAdsTest, BannersLoadShowThemselvesAndCanBeHidden) {
    auto banner =
        primary.createBanner("unit-b", BannerSize::MediumRectangle, BannerPosition::BottomLeft);
    int loaded = 0;
    banner->loaded.add([&] { ++loaded; });
    banner->load({});
    // The banner is listed as soon as it exists, with `loaded` false until the frame brings the
    // answer.
    ASSERT_EQ(primary.banners().size(), 1u);
    EXPECT_FALSE(primary.banners()[0].loaded);
    tw.frame();
    EXPECT_EQ(loaded, 1);
    // A copy of the state at this moment; the checks after hide() and show() ask for the list
    // again because this one would not change.
    auto state = primary.banners()[0];
    EXPECT_TRUE(state.loaded);
    EXPECT_TRUE(state.visible);
    EXPECT_EQ(state.size, BannerSize::MediumRectangle);
    EXPECT_EQ(state.position, BannerPosition::BottomLeft);
    banner->hide();
    EXPECT_FALSE(primary.banners()[0].visible);
    banner->show();
    EXPECT_TRUE(primary.banners()[0].visible);
    banner->destroy();
    EXPECT_TRUE(primary.banners().empty());
    // Loading a destroyed banner does nothing, so the counter stays at 1 after another frame.
    banner->load({});
    tw.frame();
    EXPECT_EQ(loaded, 1);

    primary.editSettings([](auto& s) { s.banner.fill = false; });
    auto other = primary.createBanner("unit-b", BannerSize::Standard, BannerPosition::Top);
    std::optional<AdError> failed;
    other->failedToLoad.add([&](AdError e) { failed = e; });
    other->load({});
    tw.frame();
    EXPECT_EQ(failed, Primary::noFillError());
    // Index 0 is the new banner, since the destroyed one has left the list. A banner that failed
    // to load stays listed but is not visible.
    EXPECT_FALSE(primary.banners()[0].visible);
}

TEST_F(PrimaryAdsTest, InitialisationAndMainThreadHandOffComeAtLaterFrames) {
    // The first frame brings nothing and the second reports ready. Work handed over from inside a
    // callback runs a frame later, not in the same one, so the two nested hand-offs take the third
    // and fourth frames.
    primary.editSettings([](auto& s) { s.initLatencyFrames = 2; });
    std::vector<std::string> order;
    primary.initialize([&](const InitializationStatus& status) {
        order.push_back(status.ready ? "initialised" : "not ready");
        primary.runOnMainThread([&] {
            order.push_back("handed off");
            primary.runOnMainThread([&] { order.push_back("handed off again"); });
        });
    });
    EXPECT_FALSE(primary.isInitialized());
    tw.frame();
    EXPECT_TRUE(order.empty());
    tw.frame();
    EXPECT_TRUE(primary.isInitialized());
    EXPECT_EQ(order, (V{"initialised"}));
    tw.frame();
    EXPECT_EQ(order, (V{"initialised", "handed off"}));
    tw.frame();
    EXPECT_EQ(order, (V{"initialised", "handed off", "handed off again"}));
}

TEST_F(PrimaryAdsTest, AppStateChangesReachSubscribers) {
    std::vector<AppState> states;
    const auto id = primary.subscribeAppState([&](AppState s) { states.push_back(s); });
    services.appStateChanged(AppState::Background);
    EXPECT_TRUE(states.empty());
    tw.frame();
    services.appStateChanged(AppState::Foreground);
    tw.frame();
    EXPECT_EQ(states, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
    // After this the third change no longer reaches the handler, leaving `states` at 2, but the
    // journal still records it and counts 3.
    primary.unsubscribeAppState(id);
    services.appStateChanged(AppState::Background);
    tw.frame();
    EXPECT_EQ(states.size(), 2u);
    EXPECT_EQ(journal.count("appState"), 3);
}

TEST_F(PrimaryAdsTest, AChosenOperationThrowsAndTheOthersStillWork) {
    // The ad and the banner are made and loaded before any operation is told to throw, as the
    // calls in the table below need working objects.
    auto interstitial = loadInterstitial("unit-a");
    auto banner = primary.createBanner("unit-b", BannerSize::Standard, BannerPosition::Top);
    tw.frame();
    ASSERT_TRUE(interstitial->ad);
    auto& ad = *interstitial->ad;

    using Op = PrimaryOperation;
    const std::vector<std::pair<Op, std::function<void()>>> operations = {
        {Op::Initialize, [&] { primary.initialize({}); }},
        {Op::RunOnMainThread, [&] { primary.runOnMainThread([] {}); }},
        {Op::CreateBanner,
         [&] { primary.createBanner("u", BannerSize::Standard, BannerPosition::Top); }},
        {Op::LoadBanner, [&] { banner->load({}); }},
        {Op::ShowBanner, [&] { banner->show(); }},
        {Op::HideBanner, [&] { banner->hide(); }},
        {Op::DestroyBanner, [&] { banner->destroy(); }},
        {Op::LoadInterstitial, [&] { primary.loadInterstitial("u", {}, {}); }},
        {Op::LoadRewarded, [&] { primary.loadRewarded("u", {}, {}); }},
        {Op::LoadAppOpen, [&] { primary.loadAppOpen("u", Orientation::Portrait, {}, {}); }},
        {Op::CanShow, [&] { (void)ad.canShow(); }},
        {Op::Show, [&] { ad.show(); }},
        {Op::DestroyAd, [&] { ad.destroy(); }},
        {Op::ResponseInfo, [&] { (void)ad.responseInfo(); }},
        {Op::SubscribeAppState, [&] { primary.subscribeAppState([](AppState) {}); }},
    };
    for (const auto& [op, call] : operations) {
        // Copied: clang 14 cannot capture a structured binding.
        primary.editSettings([&, chosen = op](auto& s) {
            // Replaces the whole set, so exactly one operation throws in each round.
            s.throwOn = {chosen};
            s.thrownMessage = std::string("boom in ") + operationName(chosen);
        });
        // Cleared after the settings are changed, so that whatever is recorded next comes from the
        // call under test.
        journal.clear();
        try {
            call();
            ADD_FAILURE() << operationName(op) << " did not throw";
        } catch (const SdkException& e) {
            EXPECT_EQ(std::string(e.what()), std::string("boom in ") + operationName(op));
        }
        EXPECT_EQ(journal.count("threw"), 1) << operationName(op);
        // Nothing else was done by the call that threw.
        EXPECT_EQ(journal.records().size(), 1u) << operationName(op);
        // A different operation is not affected.
        const auto& [otherOp, other] = operations[op == Op::Initialize ? 1 : 0];
        (void)otherOp;
        // The other call is RunOnMainThread while Initialize is the one throwing, and Initialize
        // in the remaining rounds, so it is never the chosen operation.
        EXPECT_NO_THROW(other()) << operationName(op);
    }
    primary.editSettings([](auto& s) { s.throwOn.clear(); });
    // Show and DestroyAd were both among the calls, and either would have made this false had it
    // gone through before throwing.
    EXPECT_TRUE(ad.canShow()) << "no operation that threw had any effect";
}

TEST_F(PrimaryAdsTest, TheJournalWritesOneJsonObjectPerLine) {
    // Moves to frame 1 first, so that the load is recorded at frame 1 and its answer at frame 2.
    tw.frame();
    auto answer = loadInterstitial("unit \"a\"");
    tw.frame();
    std::ostringstream out;
    journal.writeJsonLines(out);
    // The comparison is exact: keys stand in alphabetical order, quotes inside the unit name are
    // escaped, and each line ends with a newline, including the last. A loaded ad's result is its
    // response id.
    EXPECT_EQ(out.str(), "{\"event\":\"load\",\"frame\":1,\"id\":\"unit \\\"a\\\"\",\"kind\":"
                         "\"interstitial\",\"network\":\"primary\",\"result\":\"\"}\n"
                         "{\"event\":\"loaded\",\"frame\":2,\"id\":\"unit \\\"a\\\"\",\"kind\":"
                         "\"interstitial\",\"network\":\"primary\",\"result\":\"sim-1\"}\n");
}
