/*
 * Drives a simulated secondary ad SDK through initialising, loading and showing, and compares the
 * texts a recording listener gathered with the sequence expected. Requests only schedule their
 * outcome: the listener hears of it once tw.frame() or tw.seconds() moves simulated time on, so
 * the tests alternate calls with steps of time. A shown ad sits on the fixture's overlay, where a
 * test can click or close it, and the journal counts operations even when no listener hears of
 * them. Loads and shows fail until initialisation has finished, so tests that need them to work
 * begin with initialise().
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/AdsFixture.h"

using namespace engine;
using namespace engine::ads;

namespace {

using V = std::vector<std::string>;

// Plays the three listener roles at once, as the game's facade does.
class Listener final : public InitializationListener, public LoadListener, public ShowListener {
public:
    // Kept in order of arrival, so one equality check catches a wrong order, a missing call and a
    // repeated one. Tests clear it between phases.
    V heard;

    void onInitializationComplete() override { heard.push_back("init complete"); }
    void onInitializationFailed(InitError e, const std::string& m) override {
        heard.push_back(std::string("init failed ") + errorName(e) + ": " + m);
    }
    void onAdLoaded(const std::string& p) override { heard.push_back("loaded " + p); }
    // The message is dropped, so texts such as "slow" or "codec" set further down are not
    // compared; only the error kind is.
    void onAdFailedToLoad(const std::string& p, LoadError e, const std::string&) override {
        heard.push_back("load failed " + p + " " + errorName(e));
    }
    void onShowFailure(const std::string& p, ShowError e, const std::string&) override {
        heard.push_back("show failed " + p + " " + errorName(e));
    }
    void onShowStart(const std::string& p) override { heard.push_back("start " + p); }
    void onShowClick(const std::string& p) override { heard.push_back("click " + p); }
    void onShowComplete(const std::string& p, ShowCompletion c) override {
        heard.push_back("complete " + p + " " + completionName(c));
    }
};

class SecondaryAdsTest : public enginetest::AdsFixture {
protected:
    // ASSERT_TRUE leaves only this helper, not the test that called it, and it needs the helper to
    // return void. Clearing heard keeps "init complete" out of the lists the tests compare.
    void initialise() {
        secondary.initialize("game-1", true, &listener);
        tw.frame();
        ASSERT_TRUE(secondary.isInitialized());
        listener.heard.clear();
    }
    // Returns with no frame after show(): the overlay already holds the ad, but a test must step
    // time before it checks what the listener heard.
    void loadAndShow(const std::string& placement) {
        secondary.load(placement, &listener);
        tw.frame();
        secondary.show(placement, &listener);
    }

    Listener listener;
};

} // namespace

TEST_F(SecondaryAdsTest, InitialisationCompletesOrFailsAsSet) {
    struct Case {
        const char* label;
        // Runs before initialize(); an empty lambda keeps the default settings.
        std::function<void(SimulatedSecondaryAds::Settings&)> set;
        std::string gameId;
        V expected;
        bool initialised;
    };
    const std::vector<Case> cases = {
        {"ok", [](auto&) {}, "game-1", {"init complete"}, true},
        {"unsupported",
         [](auto& s) { s.supported = false; },
         "game-1",
         {"init failed internal: This device is not supported."},
         false},
        {"no game id", [](auto&) {}, "", {"init failed invalid argument: No game id."}, false},
        {"error",
         [](auto& s) {
             // The text comes back after the error's name, which gives "init failed ad blocker:
             // x".
             s.initError = SimulatedSecondaryAds::InitFailure{InitError::AdBlocker, "x"};
         },
         "game-1",
         {"init failed ad blocker: x"},
         false},
    };
    for (const auto& c : cases) {
        // A new SDK for each case, so the success of "ok" can't leave the next case already
        // initialised.
        auto sdk = SimulatedSecondaryAds::create(services.context());
        services.useSecondary(sdk);
        sdk->editSettings(c.set);
        listener.heard.clear();
        sdk->initialize(c.gameId, false, &listener);
        // Even an empty game id, which could be refused at once, is reported with the next frame
        // and not from inside initialize().
        EXPECT_FALSE(sdk->isInitialized()) << c.label;
        EXPECT_TRUE(listener.heard.empty()) << c.label;
        tw.frame();
        EXPECT_EQ(listener.heard, c.expected) << c.label;
        EXPECT_EQ(sdk->isInitialized(), c.initialised) << c.label;
    }
}

TEST_F(SecondaryAdsTest, NothingLoadsOrShowsBeforeInitialisation) {
    // Each refused request still gets its own answer, in the order of the calls.
    secondary.load("video", &listener);
    secondary.show("video", &listener);
    tw.frame();
    EXPECT_EQ(listener.heard,
              (V{"load failed video not initialised", "show failed video not initialised"}));
}

TEST_F(SecondaryAdsTest, AnInterstitialPlacementStartsCompletesAndIsUsedUp) {
    setOverlay(5.0f, 0.5f);
    initialise();
    loadAndShow("video");
    auto view = overlay.current();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->network, Network::Secondary);
    EXPECT_EQ(view->kind, AdKind::Interstitial);
    // Time for the start to be heard before the click; the expected list has them in that order.
    tw.frame();
    overlay.click();
    tw.seconds(1.0);
    EXPECT_EQ(listener.heard,
              (V{"loaded video", "start video", "click video", "complete video completed"}));
    // A completed show uses up the loaded ad, so the second show fails as "not ready" until the
    // placement is loaded again.
    EXPECT_FALSE(secondary.isLoaded("video"));
    listener.heard.clear();
    secondary.show("video", &listener);
    tw.frame();
    EXPECT_EQ(listener.heard, (V{"show failed video not ready"}));
}

TEST_F(SecondaryAdsTest, ARewardedPlacementCompletesOrIsSkipped) {
    struct Case {
        const char* label;
        // Makes the placement itself report a skip, with the overlay left alone.
        bool skipped;
        bool closeEarly;
        const char* completion;
    };
    setOverlay(2.0f, 0.5f);
    initialise();
    for (const Case& c :
         {Case{"watched", false, false, "completed"}, Case{"skipped", true, false, "skipped"},
          Case{"closed early", false, true, "skipped"}}) {
        // Placement settings outlast a case, so skipped is written on every pass. Otherwise
        // "closed early" would inherit true from "skipped" and pass even if closing the overlay
        // had no effect.
        secondary.editSettings([&](auto& s) {
            auto& p = s.placement("rewardedVideo");
            p.rewarded = true;
            p.skipped = c.skipped;
        });
        listener.heard.clear();
        loadAndShow("rewardedVideo");
        ASSERT_TRUE(overlay.current()) << c.label;
        EXPECT_EQ(overlay.current()->kind, AdKind::Rewarded);
        // After one second the ad is still up, so a close here counts as early. The two further
        // seconds let the watched ad finish by itself.
        tw.seconds(1.0);
        if (c.closeEarly) overlay.close();
        tw.seconds(2.0);
        EXPECT_EQ(listener.heard, (V{"loaded rewardedVideo", "start rewardedVideo",
                                     std::string("complete rewardedVideo ") + c.completion}))
            << c.label;
    }
    // One load for each of the three cases; clearing the listener doesn't touch the journal.
    EXPECT_EQ(journal.count("load", AdKind::Rewarded, Network::Secondary, "rewardedVideo"), 3);
}

TEST_F(SecondaryAdsTest, LoadAndShowFailuresComeToTheListener) {
    initialise();
    secondary.editSettings([](auto& s) {
        s.placement("empty").fill = false;
        s.placement("broken").loadError =
            SimulatedSecondaryAds::LoadFailure{LoadError::Timeout, "slow"};
        // This placement loads normally and fails only when shown, hence "loaded bad video" before
        // its failure.
        s.placement("bad video").showError =
            SimulatedSecondaryAds::ShowFailure{ShowError::VideoPlayer, "codec"};
    });
    secondary.load("empty", &listener);
    secondary.load("broken", &listener);
    tw.frame();
    loadAndShow("bad video");
    tw.frame();
    EXPECT_EQ(listener.heard, (V{"load failed empty no fill", "load failed broken timeout",
                                 "loaded bad video", "show failed bad video video player"}));
    EXPECT_FALSE(overlay.isShowing());
}

TEST_F(SecondaryAdsTest, LatencyIsPerPlacement) {
    initialise();
    // The slow load is due on the third frame: one frame brings only "fast", and two more bring
    // "slow".
    secondary.editSettings([](auto& s) { s.placement("slow").latencyFrames = 3; });
    secondary.load("slow", &listener);
    secondary.load("fast", &listener);
    tw.frame();
    EXPECT_EQ(listener.heard, (V{"loaded fast"}));
    tw.frames(2);
    EXPECT_EQ(listener.heard, (V{"loaded fast", "loaded slow"}));
}

TEST_F(SecondaryAdsTest, AShowWhileAnotherAdIsUpFails) {
    setOverlay(5.0f, std::nullopt);
    initialise();
    auto interstitial = loadInterstitial("unit-a");
    secondary.load("video", &listener);
    tw.frame();
    // This ad doesn't come from secondary, yet it blocks secondary's show: both use the same
    // overlay.
    interstitial->ad->show();
    secondary.show("video", &listener);
    tw.frame();
    EXPECT_EQ(listener.heard, (V{"loaded video", "show failed video already showing"}));
    EXPECT_TRUE(secondary.isLoaded("video")) << "still there for a later show";
}

TEST_F(SecondaryAdsTest, AForgottenListenerHearsNothingMore) {
    setOverlay(5.0f, 0.5f);
    initialise();
    auto gone = std::make_unique<Listener>();
    secondary.load("video", gone.get());
    tw.frame();
    secondary.show("video", gone.get());
    // Leaves a load pending beside the show's calls, so forgetting has to drop both kinds.
    secondary.load("other", gone.get());
    // Must come before the reset, while the pending calls still point at a live listener.
    secondary.forgetListener(gone.get());
    gone.reset(); // the sanitizer build catches any later call into it
    tw.seconds(1.0);
    EXPECT_FALSE(overlay.isShowing());
    EXPECT_EQ(journal.count("showStart"), 1) << "the show still happened";
    EXPECT_EQ(journal.count("showComplete"), 1);
}

TEST_F(SecondaryAdsTest, AChosenOperationThrows) {
    using Op = SecondaryOperation;
    const std::vector<std::pair<Op, std::function<void()>>> operations = {
        {Op::IsInitialized, [&] { (void)secondary.isInitialized(); }},
        {Op::IsSupported, [&] { (void)secondary.isSupported(); }},
        {Op::Initialize, [&] { secondary.initialize("g", false, &listener); }},
        {Op::Load, [&] { secondary.load("p", &listener); }},
        {Op::Show, [&] { secondary.show("p", &listener); }},
    };
    for (const auto& [op, call] : operations) {
        // Copied: clang 14 cannot capture a structured binding.
        secondary.editSettings([&, chosen = op](auto& s) { s.throwOn = {chosen}; });
        journal.clear();
        EXPECT_THROW(call(), SdkException) << operationName(op);
        // The throw is the only entry, so the operation left no other trace in the journal.
        EXPECT_EQ(journal.summary().size(), 1u) << operationName(op);
        EXPECT_EQ(journal.count("threw"), 1) << operationName(op);
    }
    tw.frame();
    EXPECT_TRUE(listener.heard.empty()) << "a call that threw schedules nothing";
}
