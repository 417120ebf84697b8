#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/testing/SimulatedAdsWorld.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/ads/appopen.h"
#include "game/register.h"

namespace gametest {

using V = std::vector<std::string>;

// The game's types and resets are known before the world starts, so that it starts from them.
struct GameRegistered {
    GameRegistered() { park::registerGame(); }
};

// The simulated ads world with the game's types, and helpers to read what the SDKs were asked. One
// at a time: tables of cases make one per case.
struct AdsWorld : GameRegistered, engine::harness::SimulatedAdsWorld {
    using Kind = engine::ads::AdKind;
    using Network = engine::ads::Network;
    using Level = engine::log::Level;

    // A facade with a unit of its own for each slot, so that the journal tells them apart.
    park::MobAdsNetwork& makeFacade(const std::string& name = "Ads") {
        auto& ads = tw.object(name).addComponent<park::MobAdsNetwork>();
        ads.bannerAdUnitId = "banner";
        ads.customBannerAdUnitId = "custom";
        ads.interstitialAdUnitId1 = "i1";
        ads.interstitialAdUnitId2 = "i2";
        ads.interstitialAdUnitId3 = "i3";
        ads.rewardedAdUnitId = "rewarded";
        ads.InterstitialPlacementId = "v-interstitial";
        ads.RewardedPlacementId = "v-rewarded";
        return ads;
    }

    // Start, both SDKs' initialisation, the first requests and their answers.
    park::MobAdsNetwork& readyFacade() {
        auto& ads = makeFacade();
        tw.frames(5);
        EXPECT_TRUE(ads.initialized);
        return ads;
    }

    // The secondary network will not initialise (so nothing falls back to it).
    void withoutSecondary() {
        secondary.editSettings([](auto& s) { s.supported = false; });
    }

    int primaryCount(std::string_view event, Kind kind, std::string_view id) const {
        return journal.count(event, kind, Network::Primary, id);
    }
    // Of either kind: the secondary network records a placement's kind by its settings.
    int secondaryCount(std::string_view event, std::string_view id) const {
        int n = 0;
        for (const auto& r : journal.records())
            if (r.network == Network::Secondary && r.event == event && r.id == id) ++n;
        return n;
    }

    // Lines logged with exactly this text (and level).
    int lines(std::string_view text, Level level) {
        const auto& all = tw.logs().lines();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const auto& l) {
            return l.text == text && l.level == level;
        }));
    }
    int infoLines(std::string_view text) { return lines(text, Level::Info); }
    int errorLines(std::string_view text) { return lines(text, Level::Error); }
    // Lines that begin with `prefix`, at any level.
    int linesStartingWith(std::string_view prefix) {
        const auto& all = tw.logs().lines();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const auto& l) {
            return std::string_view(l.text).starts_with(prefix);
        }));
    }

    // "<id> <event>" of what the primary SDK was asked about its ads, in order.
    V primaryAsked() const {
        V out;
        for (const auto& r : journal.records())
            if (r.network == Network::Primary && r.kind != Kind::Sdk &&
                (r.event == "create" || r.event == "load"))
                out.push_back(r.id + " " + r.event);
        return out;
    }
    // The placements (or game ids) the secondary SDK recorded `event` for, in order.
    V secondaryAsked(std::string_view event) const {
        V out;
        for (const auto& r : journal.records())
            if (r.network == Network::Secondary && r.event == event) out.push_back(r.id);
        return out;
    }

    // What the rewarded callbacks given by showRewarded did.
    int successes = 0;
    int failures = 0;
    void showRewarded(park::MobAdsNetwork& ads) {
        ads.ShowRewardedAd([this] { ++successes; }, [this] { ++failures; });
    }

    // Full-screen ads close in the frame after they are shown; a rewarded one earns first.
    void quickAds() { overlay.setSettings({0.0f, 0.0f}); }
};

class AdsGameFixture : public ::testing::Test, protected AdsWorld {};

// The simulated state of the banner of `unit`.
inline engine::ads::SimulatedPrimaryAds::BannerState bannerOf(engine::ads::SimulatedPrimaryAds& sdk,
                                                              const std::string& unit) {
    for (const auto& b : sdk.banners())
        if (b.unitId == unit) return b;
    ADD_FAILURE() << "no banner " << unit;
    return {};
}

} // namespace gametest
