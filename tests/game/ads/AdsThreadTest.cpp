#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/game/ads/AdsGameFixture.h"

using namespace engine::ads;
using park::MobAdsNetwork;

// The SDKs call back from a worker thread of their own, as real ones often do. The facade and
// the app-open component must touch their state only on the game's thread, and lose nothing
// on the way there.
namespace {

using Kind = AdKind;

class AdsThreadTest : public gametest::AdsGameFixture {
protected:
    void SetUp() override { callbacksOffMainThread(); }
    // Until nothing more happens: every answer delivered, every hand-off run.
    void settle() {
        std::size_t last = 0;
        int quiet = 0;
        for (int i = 0; i < 1000 && quiet < 3; ++i) {
            stepAndWait();
            const std::size_t now = journal.records().size();
            quiet = now == last && services.mainThread().size() == 0 ? quiet + 1 : 0;
            last = now;
        }
        ASSERT_EQ(quiet, 3) << "the ads never settled";
    }

    const std::thread::id mainThread = std::this_thread::get_id();
};

} // namespace

TEST_F(AdsThreadTest, AnAnswerFromAnotherThreadReachesTheFacadeOnlyInTheNextFrame) {
    auto& ads = makeFacade();
    for (int i = 0; i < 10 && primaryCount("loaded", Kind::Interstitial, "i1") == 0; ++i)
        stepAndWait();
    // The worker has answered; the facade has not yet heard of it.
    ASSERT_EQ(primaryCount("loaded", Kind::Interstitial, "i1"), 1);
    EXPECT_EQ(infoLines("Interstitial ad1 loaded with response : "), 0);
    tw.frame();
    EXPECT_EQ(infoLines("Interstitial ad1 loaded with response : "), 1);
    EXPECT_TRUE(ads.initialized);
}

TEST_F(AdsThreadTest, ARewardEarnedOnAnotherThreadPaysOnTheGameThread) {
    quickAds();
    auto& ads = makeFacade();
    settle();
    std::thread::id paidOn;
    int paid = 0;
    ads.ShowRewardedAd(
        [&] {
            ++paid;
            paidOn = std::this_thread::get_id();
        },
        [] {});
    settle();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(paidOn, mainThread);
    EXPECT_EQ(journal.count("reward", Kind::Rewarded, Network::Primary), 1);
}

TEST_F(AdsThreadTest, AFacadeDestroyedWhileAnswersAreOnTheirWayIsNotReached) {
    auto& ads = makeFacade();
    tw.frames(3); // the first requests are out
    tw->destroyNow(ads.object());
    settle();
    EXPECT_EQ(infoLines("Interstitial ad1 loaded with response : "), 0);
    EXPECT_FALSE(MobAdsNetwork::instance);
}

// Thousands of requests and shows while the workers answer at their own pace: every answer
// that the SDKs recorded reached the game's thread exactly once. Run under the thread
// sanitizer too.
TEST_F(AdsThreadTest, AStormOfRequestsAndShowsLosesNoCallback) {
    quickAds();
    primary.editSettings([](auto& s) {
        s.interstitial.latencyFrames = 2;
        s.rewarded.latencyFrames = 3;
        s.unit("i3", Kind::Interstitial).fill = false;
        s.appOpen.latencyFrames = 2;
    });
    secondary.editSettings([](auto& s) {
        s.placement("v-rewarded").rewarded = true;
        s.placement("v-interstitial").latencyFrames = 2;
    });
    auto& ads = makeFacade();
    auto& open = tw.object("AppOpen").addComponent<park::appopen>();
    open._adUnitId = "open";
    open.LoadAd();

    constexpr int kFrames = 10000;
    for (int i = 0; i < kFrames; ++i) {
        ads.ShowInterstitial();
        showRewarded(ads);
        if (i % 10 == 0) ads.HideBanner();
        if (i % 10 == 5) ads.ShowBanner();
        if (i % 25 == 0)
            services.appStateChanged(i % 50 == 0 ? AppState::Foreground : AppState::Background);
        if (i % 40 == 0) open.ShowAd();
        tw.frame();
    }
    settle();

    const int asked = journal.count("load") + journal.count("show");
    EXPECT_GE(asked, kFrames) << "requests and shows";

    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const std::string unit = "i" + std::to_string(n);
        const std::string slot = "ad" + std::to_string(n);
        EXPECT_EQ(primaryCount("loaded", Kind::Interstitial, unit) +
                      primaryCount("failedToLoad", Kind::Interstitial, unit),
                  infoLines("Interstitial " + slot + " loaded with response : ") +
                      linesStartingWith("interstitial " + slot + " failed to load an ad"));
    }
    EXPECT_GT(primaryCount("failedToLoad", Kind::Interstitial, "i3"), 0);
    EXPECT_EQ(primaryCount("loaded", Kind::Rewarded, "rewarded") +
                  primaryCount("failedToLoad", Kind::Rewarded, "rewarded"),
              infoLines("Rewarded ad loaded with response : ") +
                  linesStartingWith("Rewarded ad failed to load an ad"));

    // Every reward, from either network, paid once.
    const int rewards = journal.count("reward", Kind::Rewarded, Network::Primary) +
                        secondaryCount("showComplete", "v-rewarded");
    EXPECT_GT(rewards, 0);
    EXPECT_EQ(successes, rewards);

    int secondaryCallbacks = 0;
    for (const char* event : {"initialized", "initFailed", "loaded", "failedToLoad", "showFailure",
                              "showStart", "showClick", "showComplete"})
        secondaryCallbacks += journal.count(event, std::nullopt, Network::Secondary);
    EXPECT_GT(secondaryCallbacks, 0);
    EXPECT_EQ(linesStartingWith("Vantor "), secondaryCallbacks);

    EXPECT_EQ(journal.count("appState"), linesStartingWith("App State changed to : "));
    EXPECT_EQ(primaryCount("loaded", Kind::AppOpen, "open") +
                  primaryCount("failedToLoad", Kind::AppOpen, "open"),
              linesStartingWith("App open ad loaded with response : ") +
                  linesStartingWith("App open ad failed to load an ad"));
}
