/*
 * Checks the log one line at a time from a table. Each row of kCases pairs a setup, run on a new
 * world before start-up, with an action on the ready facade, and names the text and level of the
 * line they should produce. The single parameterised test runs these in that order and counts the
 * matches, so a line written twice fails just as a missing one does.
 */
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/game/ads/AdsGameFixture.h"

using namespace engine::ads;
using park::MobAdsNetwork;

// Every line the facade writes, letter for letter and at its level, each from the moment that
// writes it.
namespace {

using Kind = AdKind;
using Level = engine::log::Level;
using World = gametest::AdsWorld;

struct LogCase {
    const char* name;
    std::function<void(World&)> setup; // before start-up
    std::function<void(World&, MobAdsNetwork&)> action;
    const char* text;
    Level level;
};

// Named, not dumped, in test output.
void PrintTo(const LogCase& c, std::ostream* out) {
    *out << c.name;
}

// The test calls both functions of a case without checking them, and calling an empty
// std::function throws, so rows with nothing to do name these instead.
void noSetup(World&) {
}
void noAction(World&, MobAdsNetwork&) {
}

auto failing(std::string unit, Kind kind) {
    // Captured by value, because the returned setup sits in kCases and runs long after this call
    // has ended.
    return [unit, kind](World& w) {
        w.primary.editSettings([&](auto& s) { s.unit(unit, kind).fill = false; });
    };
}

// Slots before `slot` fail, so that ShowInterstitial() shows `slot`; it closes a frame later.
auto closing(int slot) {
    return [slot](World& w) {
        w.quickAds();
        w.primary.editSettings([slot](auto& s) {
            // closing(3) leaves i1 and i2 without an ad, so i3 is the first ready slot; closing(1)
            // never enters the loop and leaves all three filled.
            for (int n = 1; n < slot; ++n)
                s.unit("i" + std::to_string(n), Kind::Interstitial).fill = false;
        });
    };
}
void showInterstitial(World& w, MobAdsNetwork& ads) {
    ads.ShowInterstitial();
    // The closing and completion lines are written some frames after the show, so counting
    // straight away would miss them.
    w.tw.frames(4);
}

void secondaryOnly(World& w) {
    w.quickAds();
    // With no primary ad to show, ShowInterstitial() turns to the secondary network, which is what
    // the show rows below need.
    w.primary.editSettings([](auto& s) {
        s.interstitial.fill = false;
        s.rewarded.fill = false;
    });
}

// The rows for loaded and failed ads need no action, since start-up itself requests every slot and
// the rewarded ad.
const LogCase kCases[] = {
    {"Slot1Loaded", noSetup, noAction, "Interstitial ad1 loaded with response : ", Level::Info},
    {"Slot2Loaded", noSetup, noAction, "Interstitial ad2 loaded with response : ", Level::Info},
    {"Slot3Loaded", noSetup, noAction, "Interstitial ad3 loaded with response : ", Level::Info},
    {"Slot1Failed", failing("i1", Kind::Interstitial), noAction,
     "interstitial ad1 failed to load an ad with error : No fill. (code 3)", Level::Error},
    {"Slot2Failed", failing("i2", Kind::Interstitial), noAction,
     "interstitial ad2 failed to load an ad with error : No fill. (code 3)", Level::Error},
    {"Slot3Failed", failing("i3", Kind::Interstitial), noAction,
     "interstitial ad3 failed to load an ad with error : No fill. (code 3)", Level::Error},
    {"Slot1Closed", closing(1), showInterstitial, "Interstitial ad1 full screen content closed.",
     Level::Info},
    {"Slot2Closed", closing(2), showInterstitial, "Interstitial ad2 full screen content closed.",
     Level::Info},
    {"Slot3Closed", closing(3), showInterstitial, "Interstitial ad3 full screen content closed.",
     Level::Info},
    {"RewardedLoaded", noSetup, noAction, "Rewarded ad loaded with response : ", Level::Info},
    {"RewardedFailed", failing("rewarded", Kind::Rewarded), noAction,
     "Rewarded ad failed to load an ad with error : No fill. (code 3)", Level::Error},
    {"RewardedClosed", [](World& w) { w.quickAds(); },
     [](World& w, MobAdsNetwork& ads) {
         w.showRewarded(ads);
         w.tw.frames(4);
     },
     "Rewarded ad full screen content closed.", Level::Info},
    // The secondary network's lines are the game's own wording.
    {"VantorInitialised", noSetup, noAction, "Vantor initialization complete.", Level::Info},
    {"VantorInitFailed",
     [](World& w) {
         w.secondary.editSettings([](auto& s) {
             s.initError = SimulatedSecondaryAds::InitFailure{InitError::AdBlocker, "blocked"};
         });
     },
     noAction, "Vantor initialization failed : ad blocker : blocked", Level::Error},
    {"VantorLoaded", noSetup, noAction, "Vantor ad loaded : v-rewarded", Level::Info},
    {"VantorLoadFailed",
     [](World& w) {
         w.secondary.editSettings([](auto& s) { s.placement("v-rewarded").fill = false; });
     },
     noAction, "Vantor ad failed to load : v-rewarded : no fill : No fill for this placement.",
     Level::Error},
    {"VantorShowStarted", secondaryOnly, showInterstitial, "Vantor show started : v-interstitial",
     Level::Info},
    {"VantorShowClicked", secondaryOnly,
     [](World& w, MobAdsNetwork& ads) {
         ads.ShowInterstitial();
         // The click has to fall between the show and the frames that let the ad finish.
         w.overlay.click();
         w.tw.frames(4);
     },
     "Vantor show clicked : v-interstitial", Level::Info},
    {"VantorShowCompleted", secondaryOnly, showInterstitial,
     "Vantor show completed : v-interstitial : completed", Level::Info},
    {"VantorShowFailed",
     [](World& w) {
         secondaryOnly(w);
         // Added on top of secondaryOnly and limited to the show: the placement still loads, so
         // the error comes from showing it and not from a missing ad.
         w.secondary.editSettings([](auto& s) {
             s.placement("v-interstitial").showError =
                 SimulatedSecondaryAds::ShowFailure{ShowError::NoConnection, "offline"};
         });
     },
     showInterstitial, "Vantor show failed : v-interstitial : no connection : offline",
     Level::Error},
};

class MobAdsNetworkLogTest : public ::testing::TestWithParam<LogCase> {};

} // namespace

TEST_P(MobAdsNetworkLogTest, WritesItsLineOnce) {
    const LogCase& c = GetParam();
    World w;
    c.setup(w);
    auto& ads = w.readyFacade();
    c.action(w, ads);
    // The count must be exactly one at the given level; on a mismatch the whole log is printed,
    // which shows whether the wording or the number was wrong.
    EXPECT_EQ(w.lines(c.text, c.level), 1) << ::testing::PrintToString(w.tw.logs().texts());
}

// The case name becomes part of the test name, so each must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Lines, MobAdsNetworkLogTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });
