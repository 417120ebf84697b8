#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/PrimaryAdsSdk.h"
#include "engine/ads/SecondaryAdsSdk.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/SceneInstance.h"
#include "game/ads/MainThreadCourier.h"

namespace engine::ads {
class AdServices;
}

namespace park {

enum class BannerStatus { Show = 0, Hide = 1 };
// `SmartBanner` is the SDK's full-width adaptive banner.
enum class AdSizes { Banner = 0, SmartBanner = 1 };

// The one door to advertising: keeps a banner, a larger custom banner, three interstitial
// slots and a rewarded ad of the primary network loaded, falls back to the secondary network
// when the primary has nothing ready, and tells the caller when a reward is earned. It lives
// for the whole run; a second one arriving with a later scene removes itself.
//
// Every SDK callback, whichever thread it comes on, is handed to the main thread before it
// touches any of this, so the game's thread is the only one that reads or writes the facade.
class MobAdsNetwork final : public engine::Behaviour,
                            public engine::ads::InitializationListener,
                            public engine::ads::LoadListener,
                            public engine::ads::ShowListener,
                            public engine::SceneInstance<MobAdsNetwork> {
    ENGINE_COMPONENT(MobAdsNetwork, engine::Behaviour)

    static constexpr const char* kTestBannerUnit = "test-banner-unit";
    static constexpr const char* kTestInterstitialUnit = "test-interstitial-unit";
    static constexpr const char* kTestRewardedUnit = "test-rewarded-unit";

    // --- settings ---------------------------------------------------------------------------
    std::string PackageName; // the store id for RateUs; empty: the device's own app id
    bool TestMode = false;
    std::string VantorIdAndroid = "test-game-id";
    std::string RewardedPlacementId = "test-rewarded-placement";
    std::string InterstitialPlacementId = "test-interstitial-placement";
    AdSizes _bannerType = AdSizes::Banner;
    engine::ads::BannerPosition _bannerPosition = engine::ads::BannerPosition::Top;
    // Whether the banner should be visible; applied whenever one finishes loading.
    BannerStatus statusOfBanner = BannerStatus::Show;
    engine::ads::BannerPosition _customBannerPosition = engine::ads::BannerPosition::Top;
    BannerStatus statusOfCustomBanner = BannerStatus::Show;
    std::string bannerAdUnitId = kTestBannerUnit;
    std::string customBannerAdUnitId = kTestBannerUnit;
    std::string interstitialAdUnitId1 = kTestInterstitialUnit;
    std::string interstitialAdUnitId2 = kTestInterstitialUnit;
    std::string interstitialAdUnitId3 = kTestInterstitialUnit;
    std::string rewardedAdUnitId = kTestRewardedUnit;

    // --- run-time state read by the game ----------------------------------------------------
    // Set once the primary SDK has finished initialising and the first requests went out.
    bool initialized = false;
    std::function<void()> successAction; // the player earned the current reward
    std::function<void()> failAction;    // no rewarded ad could be offered

    // It lives across scenes and a second one removes itself: it needs nothing of a scene.
    static void contract(const MobAdsNetwork&, engine::SceneContract&) {}

    template <class V>
    static void describe(V& v) {
        v("PackageName", &MobAdsNetwork::PackageName);
        v("TestMode", &MobAdsNetwork::TestMode);
        v("VantorIdAndroid", &MobAdsNetwork::VantorIdAndroid);
        v("RewardedPlacementId", &MobAdsNetwork::RewardedPlacementId);
        v("InterstitialPlacementId", &MobAdsNetwork::InterstitialPlacementId);
        v("_bannerType", &MobAdsNetwork::_bannerType);
        v("_bannerPosition", &MobAdsNetwork::_bannerPosition);
        v("statusOfBanner", &MobAdsNetwork::statusOfBanner);
        v("_customBannerPosition", &MobAdsNetwork::_customBannerPosition);
        v("statusOfCustomBanner", &MobAdsNetwork::statusOfCustomBanner);
        v("bannerAdUnitId", &MobAdsNetwork::bannerAdUnitId);
        v("customBannerAdUnitId", &MobAdsNetwork::customBannerAdUnitId);
        v("interstitialAdUnitId1", &MobAdsNetwork::interstitialAdUnitId1);
        v("interstitialAdUnitId2", &MobAdsNetwork::interstitialAdUnitId2);
        v("interstitialAdUnitId3", &MobAdsNetwork::interstitialAdUnitId3);
        v("rewardedAdUnitId", &MobAdsNetwork::rewardedAdUnitId);
    }

    ~MobAdsNetwork() override;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    // --- what the game calls (main thread) -------------------------------------------------
    void InitializeAds();
    void ShowBanner();
    void HideBanner();
    void RemoveBanner();
    void RequestCustomBanner();
    void ShowCustomBanner();
    void HideCustomBanner();
    // The first ready interstitial slot, else the secondary network's interstitial.
    void ShowInterstitial();
    void ShowVantorInterstitial();
    void LoadVantorInterstitial();
    void LoadVantorRewarded();
    void CreateAndLoadRewardedAd();
    // Runs `Success` once the player earns the reward, or `Fail` when no ad can be offered.
    void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
    // A held rewarded ad shown for nothing; otherwise a new one is requested.
    void ShowRewardedAd();
    void ShowVantorRewarded();
    void RateUs();

    // --- the secondary SDK's listener roles (any thread: each is handed to the main thread) -
    void onAdLoaded(const std::string& placementId) override;
    void onAdFailedToLoad(const std::string& placementId, engine::ads::LoadError error,
                          const std::string& message) override;
    void onShowFailure(const std::string& placementId, engine::ads::ShowError error,
                       const std::string& message) override;
    void onShowStart(const std::string& placementId) override;
    void onShowClick(const std::string& placementId) override;
    void onShowComplete(const std::string& placementId, engine::ads::ShowCompletion state) override;
    void onInitializationComplete() override;
    void onInitializationFailed(engine::ads::InitError error, const std::string& message) override;

private:
    using Courier = MainThreadCourier<MobAdsNetwork>;
    using InterstitialSlot = std::shared_ptr<engine::ads::InterstitialAd>;

    engine::ads::PrimaryAdsSdk& primary() const;
    engine::ads::SecondaryAdsSdk& secondary() const;
    // The listener as the secondary SDK knows it, to forget it before it goes.
    const void* listenerKey() const { return dynamic_cast<const void*>(this); }
    void forgetListener();

    // What the SDKs' answers do, on the main thread.
    void finishInitialization();
    void requestBanner(bool custom);
    void bannerLoaded(const std::weak_ptr<engine::ads::BannerView>& banner, bool custom);
    void requestInterstitial(int slot);
    void interstitialLoaded(int slot, std::shared_ptr<engine::ads::InterstitialAd> ad,
                            std::optional<engine::ads::AdError> error);
    void interstitialClosed(int slot);
    void rewardedLoaded(std::shared_ptr<engine::ads::RewardedAd> ad,
                        std::optional<engine::ads::AdError> error);
    void rewardedClosed();
    void earned();
    void showCompleted(const std::string& placementId, engine::ads::ShowCompletion state);
    void secondaryInitialized();

    InterstitialSlot& slot(int n);
    const std::string& interstitialUnit(int n) const;

    engine::ads::AdServices* services_ = nullptr;
    Courier courier_;

    InterstitialSlot interstitial1;
    InterstitialSlot interstitial2;
    InterstitialSlot interstitial3;
    std::shared_ptr<engine::ads::BannerView> bannerView;
    std::shared_ptr<engine::ads::BannerView> customBannerView;
    std::shared_ptr<engine::ads::RewardedAd> rewardedAd;
    std::string _gameId;
    // Set by a successful rewarded load, cleared by a failed one; a reload leaves it alone.
    bool isRewardedAdLoaded = false;
};

} // namespace park

ENGINE_ENUM_NAMES(park::BannerStatus, "Show", "Hide")
ENGINE_ENUM_NAMES(park::AdSizes, "Banner", "SmartBanner")
