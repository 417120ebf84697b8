/*
 * Drives the ads facade against simulated primary and secondary networks, from start-up through
 * interstitials, banners and rewarded ads to SDK exceptions, scene changes and the store page. A
 * typical test edits the simulation's settings, creates the facade, advances frames so that
 * delayed answers can arrive, and then reads the journal of requests, the log or the success and
 * failure counts. makeFacade() leaves start-up to the test's own frames, while readyFacade() runs
 * it first, so settings that should affect start-up must be made before readyFacade() is called.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "tests/game/ads/AdsGameFixture.h"

using namespace engine::ads;
using park::BannerStatus;
using park::MobAdsNetwork;

namespace {

using gametest::bannerOf;
using V = gametest::V;
using Kind = engine::ads::AdKind;

// Gives the TEST_F tests the helpers of the ads world as members. Tests that loop over cases use
// TEST with a local AdsWorld instead, so that each round starts with a new journal, log and
// facade.
class MobAdsNetworkTest : public gametest::AdsGameFixture {};

} // namespace

// --- start-up ---------------------------------------------------------------------------------

TEST_F(MobAdsNetworkTest, StartsBothNetworksThenRequestsEverythingOnceInOrder) {
    auto& ads = makeFacade();
    // Set between creation and the first frame, because that frame already hands the id to the
    // secondary network.
    ads.VantorIdAndroid = "game-7";
    ads.TestMode = true;
    tw.frame(); // first active: InitializeAds
    EXPECT_EQ(journal.count("initialize", Kind::Sdk, Network::Primary), 1);
    ASSERT_EQ(secondaryAsked("initialize"), V{"game-7"});
    EXPECT_EQ(journal.records().back().result, "test mode");

    tw.frame(); // the SDK answers; the answer waits for the next frame
    EXPECT_FALSE(ads.initialized);
    EXPECT_TRUE(primaryAsked().empty());
    tw.frame();
    EXPECT_TRUE(ads.initialized);
    // Comparing whole vectors fixes the order as well as the content: each banner is created and
    // then loaded, the three slots follow, and the rewarded ad comes last. A repeated request
    // would make the list longer and fail.
    EXPECT_EQ(primaryAsked(), (V{"banner create", "banner load", "custom create", "custom load",
                                 "i1 load", "i2 load", "i3 load", "rewarded load"}));
    // The secondary network, once initialised, loads interstitial then rewarded.
    EXPECT_EQ(secondaryAsked("load"), (V{"v-interstitial", "v-rewarded"}));
    EXPECT_EQ(infoLines("Vantor initialization complete."), 1);
}

TEST_F(MobAdsNetworkTest, InitializeAdsRepeatsUntilAnsweredButTheFirstRequestsGoOutOnce) {
    auto& ads = makeFacade();
    tw.frame();
    // No answer has come yet, so this second call asks both networks again and each count becomes
    // two.
    ads.InitializeAds();
    EXPECT_EQ(journal.count("initialize", Kind::Sdk, Network::Primary), 2);
    EXPECT_EQ(secondaryAsked("initialize").size(), 2u);
    tw.frames(4);
    ASSERT_TRUE(ads.initialized);
    // Two initialisations were requested, yet the banner is created once and i1 loaded once: the
    // first requests do not multiply with the calls to InitializeAds().
    EXPECT_EQ(primaryCount("create", Kind::Banner, "banner"), 1);
    EXPECT_EQ(primaryCount("load", Kind::Interstitial, "i1"), 1);

    // Once initialized is true a further call sends nothing, so the count stays at two.
    ads.InitializeAds();
    EXPECT_EQ(journal.count("initialize", Kind::Sdk, Network::Primary), 2);
}

TEST_F(MobAdsNetworkTest, ASecondaryNetworkThatIsUnsupportedIsNotInitialised) {
    withoutSecondary();
    auto& ads = readyFacade();
    EXPECT_TRUE(secondaryAsked("initialize").empty());
    EXPECT_TRUE(ads.initialized);
}

// --- interstitials ----------------------------------------------------------------------------

TEST(MobAdsNetworkSlots, ShowInterstitialTakesTheFirstReadySlotElseTheSecondaryNetwork) {
    struct Case {
        const char* label;
        std::function<void(SimulatedPrimaryAds::Settings&)> setup;
        const char* shown; // a unit, or the secondary placement
    };
    // A slot is passed over for either of two reasons: with fill off its ad never loads, and with
    // showable off it is refused when its turn comes. Both have to lead to the next slot.
    const Case cases[] = {
        {"all ready: slot 1", [](auto&) {}, "i1"},
        {"slot 1 failed to load: slot 2",
         [](auto& s) { s.unit("i1", Kind::Interstitial).fill = false; }, "i2"},
        {"slot 1 not showable: slot 2",
         [](auto& s) { s.unit("i1", Kind::Interstitial).showable = false; }, "i2"},
        {"only slot 3",
         [](auto& s) {
             s.unit("i1", Kind::Interstitial).fill = false;
             s.unit("i2", Kind::Interstitial).fill = false;
         },
         "i3"},
        {"none ready: the secondary network", [](auto& s) { s.interstitial.fill = false; },
         "v-interstitial"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        gametest::AdsWorld w;
        w.primary.editSettings(c.setup);
        auto& ads = w.readyFacade();
        // Start-up has already loaded every slot once. Dropping those records means that a load
        // counted below was asked for by ShowInterstitial() itself.
        w.journal.clear();

        ads.ShowInterstitial();
        const bool secondary = std::string(c.shown) == "v-interstitial";
        // The units are std::string so that == compares characters with c.shown; two plain char
        // pointers would be compared by address.
        for (const std::string unit : {"i1", "i2", "i3"}) {
            EXPECT_EQ(w.primaryCount("show", Kind::Interstitial, unit), unit == c.shown ? 1 : 0)
                << unit;
            // Slots are asked for again only when none was ready.
            EXPECT_EQ(w.primaryCount("load", Kind::Interstitial, unit), secondary ? 1 : 0) << unit;
        }
        EXPECT_EQ(w.secondaryCount("show", "v-interstitial"), secondary ? 1 : 0);
    }
}

TEST_F(MobAdsNetworkTest, BeforeThePrimaryIsReadyShowInterstitialLoadsTheSecondaryAndAllSlots) {
    auto& ads = makeFacade();
    tw.frame(); // initialisation asked for, not answered
    journal.clear();
    // No slot is loaded and the secondary has not answered, so nothing can be shown. The call
    // turns into four loads, and the secondary gets a load where it would otherwise get a show.
    ads.ShowInterstitial();
    EXPECT_EQ(secondaryAsked("load"), V{"v-interstitial"});
    EXPECT_TRUE(secondaryAsked("show").empty());
    EXPECT_EQ(primaryAsked(), (V{"i1 load", "i2 load", "i3 load"}));
}

TEST_F(MobAdsNetworkTest, AClosedInterstitialIsLoggedAndItsSlotLoadedAgain) {
    quickAds();
    auto& ads = readyFacade();
    ads.ShowInterstitial();
    tw.frames(4);
    EXPECT_EQ(infoLines("Interstitial ad1 full screen content closed."), 1);
    // One load from start-up and one after closing make two for i1. i2 was not shown, so it keeps
    // its first ad and stays at one.
    EXPECT_EQ(primaryCount("load", Kind::Interstitial, "i1"), 2);
    EXPECT_EQ(primaryCount("load", Kind::Interstitial, "i2"), 1);
    EXPECT_EQ(infoLines("Interstitial ad1 loaded with response : "), 2);
}

TEST(MobAdsNetworkVantor, ShowVantorInterstitialShowsOnlyWhenTheSecondaryIsInitialised) {
    for (bool initialised : {true, false}) {
        SCOPED_TRACE(initialised ? "initialised" : "not initialised");
        gametest::AdsWorld w;
        if (!initialised) w.withoutSecondary();
        auto& ads = w.readyFacade();
        w.journal.clear();
        // Unlike ShowInterstitial(), this call does not fall back on loading when the secondary is
        // not initialised: the journal has to stay completely empty.
        ads.ShowVantorInterstitial();
        if (initialised)
            EXPECT_EQ(w.secondaryCount("show", "v-interstitial"), 1);
        else
            EXPECT_TRUE(w.journal.records().empty()); // nothing shown, nothing asked
    }
}

// --- banners ----------------------------------------------------------------------------------

namespace {

// custom selects both the facade methods to call and the unit to inspect, so the two banners go
// through the same checks; label only names the round in a failure message.
struct BannerCase {
    const char* label;
    bool custom;
};
const BannerCase kBanners[] = {{"banner", false}, {"custom banner", true}};

} // namespace

TEST(MobAdsNetworkBanners, ABannerHiddenBeforeItLoadsStaysHiddenWhenItLoads) {
    for (const auto& c : kBanners) {
        SCOPED_TRACE(c.label);
        gametest::AdsWorld w;
        auto& ads = w.makeFacade();
        if (c.custom)
            ads.HideCustomBanner();
        else
            ads.HideBanner();
        // The hide came before any frame, when there was no view to act on. It can take effect
        // only if the facade remembers it until the banner has loaded.
        w.tw.frames(5);
        const auto hidden = bannerOf(w.primary, c.custom ? "custom" : "banner");
        EXPECT_TRUE(hidden.loaded);
        EXPECT_FALSE(hidden.visible);
        // The other banner must still appear, which shows that hiding one leaves the other's
        // status alone.
        EXPECT_TRUE(bannerOf(w.primary, c.custom ? "banner" : "custom").visible);
        EXPECT_EQ(c.custom ? ads.statusOfCustomBanner : ads.statusOfBanner, BannerStatus::Hide);
    }
}

TEST(MobAdsNetworkBanners, ShowingABannerThatDoesNotExistRequestsOneAndShowsItWhenLoaded) {
    for (const auto& c : kBanners) {
        SCOPED_TRACE(c.label);
        gametest::AdsWorld w;
        w.primary.editSettings([](auto& s) { s.initLatencyFrames = 1000; }); // no first requests
        auto& ads = w.makeFacade();
        const std::string unit = c.custom ? "custom" : "banner";
        if (c.custom)
            ads.ShowCustomBanner();
        else
            ads.ShowBanner();
        // Counted before any frame passes, so the create and the load come straight from the show
        // call. Start-up cannot have sent them, as its answer is 1000 frames away.
        EXPECT_EQ(w.primaryCount("create", Kind::Banner, unit), 1);
        EXPECT_EQ(w.primaryCount("load", Kind::Banner, unit), 1);
        w.tw.frames(3);
        EXPECT_EQ(w.primaryCount("show", Kind::Banner, unit), 1);
        EXPECT_TRUE(bannerOf(w.primary, unit).visible);
    }
}

TEST_F(MobAdsNetworkTest, BannersTakeTheirSizesAndPositionsFromTheSettings) {
    auto& ads = makeFacade();
    // These must be set before the frames run, because start-up creates the views from them.
    // SmartBanner turns into the adaptive full-width size, while the custom banner, given only a
    // position here, comes out as a medium rectangle.
    ads._bannerType = park::AdSizes::SmartBanner;
    ads._bannerPosition = BannerPosition::BottomLeft;
    ads._customBannerPosition = BannerPosition::Center;
    tw.frames(5);
    EXPECT_EQ(bannerOf(primary, "banner").size, BannerSize::AdaptiveFullWidth);
    EXPECT_EQ(bannerOf(primary, "banner").position, BannerPosition::BottomLeft);
    EXPECT_EQ(bannerOf(primary, "custom").size, BannerSize::MediumRectangle);
    EXPECT_EQ(bannerOf(primary, "custom").position, BannerPosition::Center);
}

TEST_F(MobAdsNetworkTest, HideAndShowActOnTheViewThatExists) {
    auto& ads = readyFacade();
    ads.HideBanner();
    EXPECT_FALSE(bannerOf(primary, "banner").visible);
    ads.ShowBanner();
    EXPECT_TRUE(bannerOf(primary, "banner").visible);
    ads.HideCustomBanner();
    EXPECT_FALSE(bannerOf(primary, "custom").visible);
    ads.ShowCustomBanner();
    EXPECT_TRUE(bannerOf(primary, "custom").visible);
    // Still one creation each, from start-up: hiding and showing reuse the view and do not request
    // another.
    EXPECT_EQ(primaryCount("create", Kind::Banner, "banner"), 1);
    EXPECT_EQ(primaryCount("create", Kind::Banner, "custom"), 1);
}

TEST_F(MobAdsNetworkTest, ARemovedBannerIsForgottenSoThatShowingAsksForANewOne) {
    auto& ads = readyFacade();
    ads.RemoveBanner();
    EXPECT_EQ(primaryCount("destroy", Kind::Banner, "banner"), 1);
    ads.ShowBanner();
    // The first creation was at start-up and the second comes from this show. Had the facade kept
    // the destroyed view, the count would still be one.
    EXPECT_EQ(primaryCount("create", Kind::Banner, "banner"), 2);
    // The new view has to load before it can be seen, hence the frames.
    tw.frames(3);
    EXPECT_TRUE(bannerOf(primary, "banner").visible);
}

// --- rewarded ---------------------------------------------------------------------------------

TEST_F(MobAdsNetworkTest, AHeldRewardedAdPaysThroughSuccessAndIsReplacedWhenClosed) {
    quickAds();
    auto& ads = readyFacade();
    showRewarded(ads);
    EXPECT_EQ(primaryCount("show", Kind::Rewarded, "rewarded"), 1);
    EXPECT_EQ(successes, 0); // not before the reward comes
    tw.frames(4);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(infoLines("Rewarded ad full screen content closed."), 1);
    // Start-up loaded the first ad and closing it asked for the second. No further show call is
    // needed to have an ad ready again.
    EXPECT_EQ(primaryCount("load", Kind::Rewarded, "rewarded"), 2);
    EXPECT_EQ(infoLines("Rewarded ad loaded with response : "), 2);
}

TEST_F(MobAdsNetworkTest, WhileTheNextRewardedAdLoadsNothingIsOfferedAndNoCallbackRuns) {
    quickAds();
    auto& ads = readyFacade();
    // Changed only after start-up, so the first ad loads at normal speed and just its replacement
    // is held back for 1000 frames.
    primary.editSettings([](auto& s) { s.rewarded.latencyFrames = 1000; });
    showRewarded(ads);
    tw.frames(4); // shown, earned, closed, reload asked for
    ASSERT_EQ(successes, 1);
    journal.clear();

    showRewarded(ads);
    tw.frames(3);
    // Still the one success from the first show. A replacement that is loading counts neither as
    // an ad to show nor as a failure, so the caller hears nothing from this second request.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(journal.count("show"), 0); // neither network
}

TEST_F(MobAdsNetworkTest, WithNoAdAnywhereFailRunsAtOnceAndANewAdIsRequested) {
    withoutSecondary();
    primary.editSettings([](auto& s) { s.rewarded.fill = false; });
    auto& ads = readyFacade();
    EXPECT_EQ(primaryCount("load", Kind::Rewarded, "rewarded"), 1);
    showRewarded(ads);
    // No frame has passed since the call, so the fail callback ran inside it. The same call also
    // sent a new request, which raises the loads from one to two.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(primaryCount("load", Kind::Rewarded, "rewarded"), 2);

    // The stored callbacks are offered again.
    ads.ShowVantorRewarded();
    // This call takes no callbacks, so the second failure comes from the pair stored by the
    // earlier showRewarded().
    EXPECT_EQ(failures, 2);
}

TEST(MobAdsNetworkVantor, TheSecondaryRewardedVideoPaysWhetherWatchedOrSkipped) {
    for (bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "watched");
        gametest::AdsWorld w;
        w.quickAds();
        // Without a primary rewarded ad the request goes on to the secondary placement, the one
        // whose outcome varies here.
        w.primary.editSettings([](auto& s) { s.rewarded.fill = false; });
        w.secondary.editSettings([&](auto& s) {
            auto& p = s.placement("v-rewarded");
            p.rewarded = true;
            p.skipped = skipped;
        });
        auto& ads = w.readyFacade();
        w.showRewarded(ads);
        w.tw.frames(5);
        // Skipping pays exactly as watching does: both rounds end with one success and no failure,
        // and differ only in the last word of the logged line.
        EXPECT_EQ(w.successes, 1);
        EXPECT_EQ(w.failures, 0);
        // Loaded again after the show, as after initialisation.
        EXPECT_EQ(w.secondaryCount("load", "v-rewarded"), 2);
        EXPECT_EQ(w.infoLines(std::string("Vantor show completed : v-rewarded : ") +
                              (skipped ? "skipped" : "completed")),
                  1);
    }
}

TEST_F(MobAdsNetworkTest, AFailedSecondaryShowRunsNeitherCallback) {
    primary.editSettings([](auto& s) { s.rewarded.fill = false; });
    secondary.editSettings([](auto& s) {
        s.placement("v-rewarded").showError =
            Secondary::ShowFailure{ShowError::VideoPlayer, "player broke"};
    });
    auto& ads = readyFacade();
    showRewarded(ads);
    tw.frames(4);
    // An ad was available and its show was requested, so this is not the case where the fail
    // callback runs for want of an ad. A show that breaks afterwards is reported in the log alone.
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(errorLines("Vantor show failed : v-rewarded : video player : player broke"), 1)
        << ::testing::PrintToString(tw.logs().texts());
}

TEST_F(MobAdsNetworkTest, TheSecondaryInterstitialIsLoadedAgainAfterItsShowAndPaysNothing) {
    quickAds();
    primary.editSettings([](auto& s) { s.interstitial.fill = false; });
    auto& ads = readyFacade();
    successes = 0;
    // Leaves a success callback in place that a finished show could run. Completing v-rewarded
    // runs it, so the zero below shows that completing v-interstitial is treated differently.
    ads.successAction = [this] { ++successes; };
    ads.ShowInterstitial();
    tw.frames(5);
    EXPECT_EQ(secondaryCount("showComplete", "v-interstitial"), 1);
    EXPECT_EQ(secondaryCount("load", "v-interstitial"), 2);
    EXPECT_EQ(successes, 0);
}

TEST_F(MobAdsNetworkTest, ParameterlessShowRewardedAdShowsAHeldAdForNothingElseRequestsOne) {
    quickAds();
    auto& ads = readyFacade();
    ads.successAction = [this] { ++successes; };
    // Holds the replacement back, so that the second call really finds no ad.
    primary.editSettings([](auto& s) { s.rewarded.latencyFrames = 1000; });
    ads.ShowRewardedAd();
    EXPECT_EQ(primaryCount("show", Kind::Rewarded, "rewarded"), 1);
    tw.frames(4); // earned, closed, the next one asked for
    // The ad was earned with a success callback stored, yet it was not run: only the overload that
    // is given callbacks pays.
    EXPECT_EQ(successes, 0);
    ASSERT_EQ(primaryCount("load", Kind::Rewarded, "rewarded"), 2);

    ads.ShowRewardedAd(); // nothing held
    // Start-up, the close and this call make three loads. The request goes out even though the
    // previous one is still waiting for its answer.
    EXPECT_EQ(primaryCount("load", Kind::Rewarded, "rewarded"), 3);
    EXPECT_EQ(primaryCount("show", Kind::Rewarded, "rewarded"), 1);
}

// --- failures ---------------------------------------------------------------------------------

TEST(MobAdsNetworkFailures, WhatAnSdkThrowsIsCaughtAndLoggedWithItsMessage) {
    using PO = PrimaryOperation;
    using SO = SecondaryOperation;
    // Each case names the path to reach and the operation that throws on it. before shapes which
    // ads get loaded, while the two sets take effect only after start-up.
    struct Case {
        const char* label;
        std::function<void(SimulatedPrimaryAds::Settings&)> before; // before start-up
        std::set<PO> primaryThrows;
        std::set<SO> secondaryThrows;
        std::function<void(MobAdsNetwork&)> call;
    };
    // These empty the primary side, so that the call under test gets as far as the secondary
    // network.
    auto noSlots = [](auto& s) { s.interstitial.fill = false; };
    auto noRewarded = [](auto& s) { s.rewarded.fill = false; };
    auto nothing = [](auto&) {};
    auto interstitial = [](MobAdsNetwork& a) { a.ShowInterstitial(); };
    auto vantor = [](MobAdsNetwork& a) { a.ShowVantorInterstitial(); };
    auto rewarded = [](MobAdsNetwork& a) { a.ShowRewardedAd([] {}, [] {}); };
    const Case cases[] = {
        {"ShowInterstitial: canShow", nothing, {PO::CanShow}, {}, interstitial},
        {"ShowInterstitial: show", nothing, {PO::Show}, {}, interstitial},
        {"ShowInterstitial: secondary show", noSlots, {}, {SO::Show}, interstitial},
        {"ShowInterstitial: secondary isInitialized",
         noSlots,
         {},
         {SO::IsInitialized},
         interstitial},
        {"ShowVantorInterstitial: isInitialized", nothing, {}, {SO::IsInitialized}, vantor},
        {"ShowVantorInterstitial: show", nothing, {}, {SO::Show}, vantor},
        {"ShowRewardedAd: canShow", nothing, {PO::CanShow}, {}, rewarded},
        {"ShowRewardedAd: primary show", nothing, {PO::Show}, {}, rewarded},
        {"ShowRewardedAd: secondary show", noRewarded, {}, {SO::Show}, rewarded},
        {"RemoveBanner: destroy",
         nothing,
         {PO::DestroyBanner},
         {},
         [](MobAdsNetwork& a) { a.RemoveBanner(); }},
        {"HideBanner: hide",
         nothing,
         {PO::HideBanner},
         {},
         [](MobAdsNetwork& a) { a.HideBanner(); }},
        {"ShowCustomBanner: show",
         nothing,
         {PO::ShowBanner},
         {},
         [](MobAdsNetwork& a) { a.ShowCustomBanner(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        gametest::AdsWorld w;
        w.primary.editSettings(c.before);
        auto& ads = w.readyFacade();
        // Built from the label, so the line counted at the end can only come from the exception of
        // this case.
        const std::string message = std::string("thrown in ") + c.label;
        // Switched on after readyFacade(), so start-up runs undisturbed and the throw happens in
        // the call or the frames that follow it.
        w.primary.editSettings([&](auto& s) {
            s.throwOn = c.primaryThrows;
            s.thrownMessage = message;
        });
        w.secondary.editSettings([&](auto& s) {
            s.throwOn = c.secondaryThrows;
            s.thrownMessage = message;
        });
        c.call(ads);
        w.tw.frames(3);
        // Exactly one line also means that the attempt ends at the first throw: if canShow threw
        // for i1 and the other slots were still tried, the message would be logged again.
        EXPECT_EQ(w.errorLines(message), 1);
    }
}

TEST_F(MobAdsNetworkTest, AThrowingPrimaryInitialisationStillLetsTheSecondaryStart) {
    primary.editSettings([](auto& s) {
        s.throwOn = {PrimaryOperation::Initialize};
        s.thrownMessage = "no primary today";
    });
    auto& ads = makeFacade();
    tw.frames(3);
    EXPECT_EQ(errorLines("no primary today"), 1);
    // initialized follows the primary alone. It stays false here although the secondary has
    // completed, and it becomes true elsewhere with no secondary at all.
    EXPECT_FALSE(ads.initialized);
    EXPECT_EQ(secondaryAsked("initialize").size(), 1u);
    EXPECT_EQ(infoLines("Vantor initialization complete."), 1);
}

TEST_F(MobAdsNetworkTest, AFailingMainThreadHandOffStillFinishesInitialisation) {
    primary.editSettings([](auto& s) {
        // Here the primary does answer, but passing that answer on to the main thread throws.
        s.throwOn = {PrimaryOperation::RunOnMainThread};
        s.thrownMessage = "no hand-off";
    });
    auto& ads = makeFacade();
    tw.frames(3);
    EXPECT_TRUE(ads.initialized);
    EXPECT_EQ(errorLines("no hand-off"), 1);
    // Finishing without the hand-off must still send the first requests, and send them once.
    EXPECT_EQ(primaryCount("load", Kind::Interstitial, "i1"), 1);
}

// --- lifetime ---------------------------------------------------------------------------------

TEST_F(MobAdsNetworkTest, TheFacadeOutlivesScenesAndASecondOneRemovesItself) {
    auto& first = readyFacade();
    ASSERT_EQ(MobAdsNetwork::instance, &first);
    EXPECT_TRUE(first.object().isKept());

    // The facade has to survive this because its object is marked as kept; otherwise instance
    // would be lost with the old scene.
    tw->resetScene("Next", 1);
    ASSERT_TRUE(MobAdsNetwork::instance);
    auto& secondObject = tw.object("Ads");
    // A Ref turns false when its object is destroyed, so it can be tested after the second object
    // is gone, when a plain reference would dangle.
    engine::Ref<engine::SceneObject> second(secondObject);
    secondObject.addComponent<MobAdsNetwork>();
    tw.frames(5);
    EXPECT_FALSE(second);
    EXPECT_EQ(MobAdsNetwork::instance, &first);
    // The count is still the one from the first facade, so the duplicate went away without
    // initialising the primary network again.
    EXPECT_EQ(journal.count("initialize", Kind::Sdk, Network::Primary), 1);
}

TEST(MobAdsNetworkRateUs, OpensTheStorePageOfThePackage) {
    for (const std::string package : {"org.example.park", ""}) {
        SCOPED_TRACE(package);
        gametest::AdsWorld w;
        auto& ads = w.makeFacade();
        ads.PackageName = package;
        auto& device = w.tw->module<engine::Device>();
        ads.RateUs();
        std::string opened;
        // The last OpenUrl call is the one compared, and if RateUs() opened nothing the comparison
        // fails.
        for (const auto& call : device.calls())
            if (call.kind == engine::Device::Kind::OpenUrl) opened = call.argument;
        // Without a package name of its own the app's identifier is used.
        EXPECT_EQ(opened, "market://details?id=" +
                              (package.empty() ? engine::Device::kDefaultAppIdentifier : package));
    }
}
