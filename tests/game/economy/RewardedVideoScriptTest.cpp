/*
 * Follows a rewarded-video offer from the button through Yes to the answer of the simulated ads,
 * and checks the popups shown, the coins paid, the events reported and the log. With a facade
 * present, the answer to `YesPressed` arrives over the next frames, so the tests run some before
 * looking at the result. Network settings are changed before the facade starts, while popups are
 * removed or answers repeated after Yes. The last tests need no ads: they cover an absent facade,
 * the popups' own operations and the video button's random points.
 */
#include <functional>
#include <string>
#include <vector>

#include "tests/game/economy/EconomyFixture.h"

using namespace parktest;
using V = std::vector<std::string>;

namespace {

// The coin corner of a scene in the simulated ads world.
struct VideoScene : Economy {
    park::MobAdsNetwork* ads = nullptr;

    // `before` runs first because the facade loads its first ads as it starts: network settings
    // and the offline state must be in place by then. An empty function changes nothing.
    explicit VideoScene(const std::function<void(VideoScene&)>& before = {}) {
        if (before) before(*this);
        ads = &addFacade();
        addWallet();
        addPopups();
        // Far from the 50 coins a video pays, so a payout taken from this setting would show at
        // once.
        popups.script->coinsToAward = 999;
        // Drops anything reported during the set-up, so `events()` begins with the test's own.
        analytics.clear();
    }

    int rewardedShows() { return adServices().journal().count("show", ads::AdKind::Rewarded); }
};

// Written in the form `events()` builds, the event's name and then parameter=value: here the event
// "Ads" with its parameter "RewardedButtonClicked".
const char* const kClicked = "Ads RewardedButtonClicked=Flying Btn Clicked";
const char* const kStart = "Ads RewardedAdStart=Reward Ad Start";
const char* const kCompleted = "Ads RewardCompleted=Rewarded Ad Completed";
const char* const kFail = "Ads RewardedAdFail=Reward Ad Fail";

} // namespace

TEST(RewardedVideo, EachWayAVideoOfferEndsShowsItsPopupPaysAndReports) {
    struct Case {
        const char* name;
        std::function<void(VideoScene&)> before;
        V afterYes; // what shows once the answer is in
        int coins;  // paid
        V reported; // analytics after the button and Yes
        int shows;  // rewarded videos shown
        V afterOk;  // what shows once the popup is closed with its own button
        // Presses the button that closes what the row ends with; the watched row has nothing open,
        // so its function is empty.
        std::function<void(park::RewardedVideoScript&)> ok;
    };
    using R = park::RewardedVideoScript;
    const Case cases[] = {
        {"offline: the no-internet popup, nothing asked for or reported",
         [](VideoScene& s) { s.device.setOffline(true); },
         {"No Internet"},
         0,
         {kClicked},
         0,
         {"Video Button"},
         [](R& r) { r.OKButtonPressedForNoInternet(); }},
        {"watched to the end: fifty coins whatever the award setting says",
         {},
         {"Video Button"},
         50,
         {kClicked, kStart, kCompleted},
         1,
         {"Video Button"},
         [](R&) {}},
        {"no video anywhere: the not-available popup and no coins",
         [](VideoScene& s) {
             // Both networks are put out of action, so that neither can supply a video in the
             // other's place.
             s.primary().editSettings([](auto& p) { p.rewarded.fill = false; });
             s.secondary().editSettings([](auto& p) { p.supported = false; });
         },
         {"Video Not Available"},
         0,
         {kClicked, kStart, kFail},
         0,
         {"Video Button"},
         [](R& r) { r.OkButtonPressedForRewardedVideoNotAvailable(); }},
        {"closed early: no answer comes, the offer stays until declined",
         [](VideoScene& s) {
             // The video is shown but ends with neither a reward nor a failure, so `kStart` is the
             // last event and the offer is still open afterwards.
             s.primary().editSettings([](auto& p) { p.rewarded.skipReward = true; });
         },
         {"Video Offer"},
         0,
         {kClicked, kStart},
         1,
         {"Video Button"},
         [](R& r) { r.NoPressed(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VideoScene s(c.before);
        R& video = *s.popups.script;
        video.VideoAdButtonPressed();
        // The offer hides the video button; in every row the button is back by the last check.
        EXPECT_EQ(s.shown(), V{"Video Offer"});
        EXPECT_EQ(s.events(), V{kClicked}) << "reported before any ad is asked for";
        EXPECT_EQ(s.rewardedShows(), 0);

        video.YesPressed();
        // A full-screen ad closes in the frame after it is shown, so six frames leave room for the
        // video, its reward and the popups that follow.
        s.tw.frames(6);
        EXPECT_EQ(s.shown(), c.afterYes);
        // The wallet starts empty, so the balance is exactly what this video paid.
        EXPECT_EQ(s.prefs().getInt("Coins"), c.coins);
        EXPECT_EQ(s.coinsText->text, std::to_string(c.coins));
        if (c.coins) {
            EXPECT_EQ(s.label->text, "+50");
        }
        EXPECT_EQ(s.events(), c.reported);
        EXPECT_EQ(s.rewardedShows(), c.shows);
        // `back()` needs a list that is not empty, and each row holds at least `kClicked`. Only
        // the row ending in `kFail` expects the log line, once.
        EXPECT_EQ(s.tw.logs().count("Rewarded Video Failed"), c.reported.back() == kFail ? 1 : 0);

        c.ok(video);
        EXPECT_EQ(s.shown(), c.afterOk);
    }
}

TEST(RewardedVideo, AFinishedOrFailedVideoClosesTheNotEnoughCoinsPopup) {
    for (const bool fill : {true, false}) {
        SCOPED_TRACE(fill ? "watched" : "not available");
        VideoScene s([&](VideoScene& v) {
            // `fill` alone decides how the offer ends, since the secondary network is switched off
            // in both passes.
            v.primary().editSettings([&](auto& p) { p.rewarded.fill = fill; });
            v.secondary().editSettings([](auto& p) { p.supported = false; });
        });
        s.popups.script->ActivateNotEnoughPopup();
        s.popups.script->YesPressed();
        s.tw.frames(6);
        EXPECT_FALSE(s.popups.notEnough->activeSelf());
    }
}

TEST(RewardedVideo, ARewardDeliveredTwiceForOneVideoPaysOnce) {
    VideoScene s;
    s.popups.script->YesPressed();
    s.tw.frames(6);
    // Must hold first: the repeated answers below mean something only if this offer has already
    // paid.
    ASSERT_EQ(s.prefs().getInt("Coins"), 50);
    // The facade still holds the answers of the last offer.
    s.ads->successAction();
    s.ads->failAction();
    EXPECT_EQ(s.prefs().getInt("Coins"), 50);
    EXPECT_EQ(s.shown(), V{"Video Button"}) << "nor does a late failure open its popup";
    // `kClicked` is absent because the test calls `YesPressed` without the button. A second
    // `kCompleted`, or a `kFail`, would mean that a repeated answer was reported.
    EXPECT_EQ(s.events(), (V{kStart, kCompleted}));
    EXPECT_EQ(s.tw.logs().count("Reward already given for this video"), 1);
    EXPECT_EQ(s.tw.logs().count("Rewarded video answered already"), 1);

    // A new offer is answered again.
    s.popups.script->YesPressed();
    // The guard is per offer: this second Yes opens it again, and 50 + 50 makes 100.
    s.tw.frames(6);
    EXPECT_EQ(s.prefs().getInt("Coins"), 100);
}

TEST(RewardedVideo, AnAnswerArrivingAfterThePopupsHaveGoneDoesNothing) {
    VideoScene s;
    s.popups.script->YesPressed();
    // Removed after Yes but before any frame, so the answer finds its receiver gone. The facade
    // sits on an object of its own and still plays the video.
    s.tw->destroyNow(s.popups.script->object());
    s.tw.frames(6);
    EXPECT_EQ(s.rewardedShows(), 1) << "the video played";
    EXPECT_EQ(s.prefs().getInt("Coins"), 0);
    EXPECT_EQ(s.events(), V{kStart});
    EXPECT_FALSE(s.tw.logs().containsError(""));
}

TEST_F(EconomyTest, WithoutAnAdsFacadeAnAcceptedOfferIsNotAvailable) {
    addWallet();
    // With no facade to wait for, the failure is settled within this call: no frame runs before
    // the checks.
    addPopups().script->YesPressed();
    EXPECT_EQ(shown(), (V{"Video Button", "Video Not Available"}));
    EXPECT_TRUE(tw.logs().containsError("no ads facade"));
    EXPECT_EQ(prefs().getInt("Coins"), 0);
}

TEST(RewardedVideo, EachPopupOperationShowsAndHidesItsOwnPopups) {
    using R = park::RewardedVideoScript;
    struct Case {
        const char* name;
        void (R::*op)();
        // Read together with `fromAllHidden`, this tells what an operation does to each popup: a
        // name in both lists is shown by it, a name in neither is hidden, and a name in this one
        // alone is left as it was. Declining thus shows "Video Button", leaves "No Internet" alone
        // and hides "Video Offer". Names stand in the order in which `shown()` lists them.
        V fromAllShown;
        V fromAllHidden;
    };
    // The carousel's own object is not among those `shown()` looks at, so opening it from all
    // hidden gives an empty list.
    const Case cases[] = {
        {"decline",
         &R::NoPressed,
         {"Video Button", "No Internet", "Video Not Available"},
         {"Video Button"}},
        {"purchase confirmation",
         &R::ActivatePurchasePopup,
         {"Video Offer", "No Internet", "Video Not Available", "Not Enough Coins",
          "Purchase Confirmation"},
         {"Purchase Confirmation"}},
        {"not enough coins",
         &R::ActivateNotEnoughPopup,
         {"Video Offer", "No Internet", "Video Not Available", "Not Enough Coins"},
         {"Not Enough Coins"}},
        {"the carousel keeps only the purchase confirmation",
         &R::OpenMiniGameSelection,
         {"Purchase Confirmation"},
         {}},
        {"OK on no internet",
         &R::OKButtonPressedForNoInternet,
         {"Video Button", "Video Offer", "Video Not Available", "Not Enough Coins",
          "Purchase Confirmation", "Hint"},
         {"Video Button"}},
        {"OK on not available",
         &R::OkButtonPressedForRewardedVideoNotAvailable,
         {"Video Button", "Video Offer", "No Internet", "Not Enough Coins", "Purchase Confirmation",
          "Hint"},
         {"Video Button"}},
        {"the video button",
         &R::VideoAdButtonPressed,
         {"Video Offer", "No Internet", "Video Not Available", "Not Enough Coins",
          "Purchase Confirmation", "Hint"},
         {"Video Offer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool allShown : {true, false}) {
            // New for each pass, so the second start does not build on what the first operation
            // left behind.
            Economy e;
            e.addPopups();
            for (SceneObject* o :
                 {e.popups.videoButton, e.popups.offer, e.popups.noInternet, e.popups.notAvailable,
                  e.popups.notEnough, e.popups.confirmation, e.popups.hint})
                o->setActive(allShown);
            (e.popups.script->*c.op)();
            EXPECT_EQ(e.shown(), allShown ? c.fromAllShown : c.fromAllHidden)
                << (allShown ? "from all shown" : "from all hidden");
        }
    }
}

TEST_F(EconomyTest, ANewPointForTheVideoButtonLiesWithinItsBoundsAtTheButtonsDepth) {
    Popups& p = addPopups();
    p.script->minX = -2.0f;
    p.script->maxX = 2.0f;
    p.script->minY = 5.0f;
    // Equal bounds leave a single height, so y must come out as exactly 5.
    p.script->maxY = 5.0f;
    // The button's own place, although x = 3 lies outside the bounds of -2 to 2: only new points
    // are held to them.
    EXPECT_EQ(p.script->currentPosition(), vec3(3, 4, -2));
    bool sawBothSides = false;
    float first = 0.0f;
    for (int i = 0; i < 50; ++i) {
        p.script->GetNewPosition();
        const vec3 n = p.script->newPosition();
        EXPECT_GE(n.x, -2.0f);
        EXPECT_LE(n.x, 2.0f);
        EXPECT_EQ(n.y, 5.0f);
        EXPECT_EQ(n.z, -2.0f);
        if (i == 0) first = n.x;
        // Turns true once a point lies on the other side of zero from the first. If both sides are
        // equally likely, fifty draws all fall on one side about once in 2^49 runs, so chance
        // hardly ever fails the test.
        sawBothSides = sawBothSides || (n.x < 0) != (first < 0);
    }
    EXPECT_TRUE(sawBothSides);
    EXPECT_EQ(p.videoButton->transform().position(), vec3(3, 4, -2)) << "nothing moves it";
}
