/*
 * Loads the ads objects from scene text and checks that each named setting arrives where it
 * matters. Some are read straight from the component, while others are proved by their effect:
 * after a few frames the simulated SDKs' journal shows which ids were requested, and the simulated
 * banners show their size, position and visibility.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/SceneLoader.h"
#include "game/ads/GameAnalyticsScript.h"
#include "game/ads/GamePlayButtonStatus.h"
#include "game/ads/ReportEvents.h"
#include "tests/game/ads/AdsGameFixture.h"

using namespace engine::ads;
using park::MobAdsNetwork;

namespace {

class AdsSceneFileTest : public gametest::AdsGameFixture {
protected:
    // Loads a scene the way scene changes do: built aside, then activated as one set.
    void load(const std::string& text) {
        engine::SceneLoader loader(tw.world());
        auto roots = loader.loadText(text, "ads.json", tw->stagingRoot());
        for (const auto& issue : loader.issues())
            ADD_FAILURE() << issue.text();
        // Declared after the loading so that it covers only the moves, and destroyed at the end of
        // the function: callers find the objects activated together.
        engine::World::ActivationBatch batch(tw.world());
        for (auto* r : roots)
            tw->moveToActiveScene(*r);
    }
};

} // namespace

TEST_F(AdsSceneFileTest, TheAdsObjectsTakeTheirSettingsByName) {
    load(R"({"objects": [
        {"name": "Ads", "components": [{"type": "MobAdsNetwork",
            "PackageName": "org.example.park", "TestMode": true, "VantorIdAndroid": "game-9",
            "RewardedPlacementId": "rp", "InterstitialPlacementId": "ip",
            "_bannerType": "SmartBanner", "_bannerPosition": "Bottom", "statusOfBanner": "Hide",
            "_customBannerPosition": "TopRight", "statusOfCustomBanner": "Show",
            "bannerAdUnitId": "b", "customBannerAdUnitId": "c", "interstitialAdUnitId1": "x1",
            "interstitialAdUnitId2": "x2", "interstitialAdUnitId3": "x3",
            "rewardedAdUnitId": "r"}]},
        {"name": "AppOpen", "components": [{"type": "appopen", "_adUnitId": "open-1"}]},
        {"name": "Panel"},
        {"name": "Analytics", "components": [
            {"type": "GamePlayButtonStatus", "buttonPanel": "@/Panel"},
            {"type": "ReportEvents", "levelNo": 3},
            {"type": "GameAnalyticsScript"},
            {"type": "CustumAnalytics"}]}
    ]})");
    // The requests checked below go out over several frames, not during the load.
    tw.frames(5);

    ASSERT_TRUE(MobAdsNetwork::instance);
    MobAdsNetwork& ads = *MobAdsNetwork::instance;
    EXPECT_TRUE(ads.object().isKept());
    EXPECT_EQ(ads.PackageName, "org.example.park");
    EXPECT_EQ(secondaryAsked("initialize"), gametest::V{"game-9"});
    // The order is part of the check. Banners are created before they are loaded, while the
    // interstitial and rewarded units appear with a load alone.
    EXPECT_EQ(primaryAsked(), (gametest::V{"b create", "b load", "c create", "c load", "x1 load",
                                           "x2 load", "x3 load", "r load"}));
    EXPECT_EQ(secondaryAsked("load"), (gametest::V{"ip", "rp"}));
    const auto banners = primary.banners();
    // Asserted, not just expected, because the lines below index both entries.
    ASSERT_EQ(banners.size(), 2u);
    // The authored "SmartBanner" reaches the SDK as an adaptive banner of full width.
    EXPECT_EQ(banners[0].size, BannerSize::AdaptiveFullWidth);
    EXPECT_EQ(banners[0].position, BannerPosition::Bottom);
    // "Hide" still leaves a banner that was created and loaded, as the journal shows; it is merely
    // not visible.
    EXPECT_FALSE(banners[0].visible);
    EXPECT_EQ(banners[1].position, BannerPosition::TopRight);
    EXPECT_TRUE(banners[1].visible);

    ASSERT_TRUE(park::appopen::instance);
    EXPECT_TRUE(park::appopen::instance->object().isKept());
    EXPECT_EQ(park::appopen::instance->_adUnitId, "open-1");

    auto* holder = tw->find("Analytics");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getComponent<park::GamePlayButtonStatus>()->buttonPanel, tw->find("Panel"));
    EXPECT_EQ(holder->getComponent<park::ReportEvents>()->levelNo, 3);
    EXPECT_NE(holder->getComponent<park::GameAnalyticsScript>(), nullptr);
}
