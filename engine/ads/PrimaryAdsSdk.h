#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdTypes.h"
#include "engine/ads/SdkEvent.h"

namespace engine::ads {

// The primary ads network: banners, interstitials, rewarded and app-open ads.
//
// Ads are shared handles: the SDK and the game both hold them, so none can dangle. A
// destroyed ad ignores every later call and raises no more events. Callbacks and events come
// on whichever thread the SDK delivers them on, never inside the call that caused them; use
// runOnMainThread to come back to the game's thread.

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;

    SdkEvent<> loaded;
    SdkEvent<AdError> failedToLoad;
};

// What interstitial, rewarded and app-open ads have in common.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    // Loaded, not yet shown, not destroyed: an ad is shown at most once.
    virtual bool canShow() const = 0;
    virtual void destroy() = 0;
    virtual ResponseInfo responseInfo() const = 0;

    SdkEvent<> opened;
    SdkEvent<> closed;
    SdkEvent<AdError> failedToOpen;
    SdkEvent<> impression;
    SdkEvent<> clicked;
    SdkEvent<AdValue> paid;
};

class InterstitialAd : public FullScreenAd {
public:
    virtual void show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    // `onReward` runs once the player has watched long enough, before `closed`.
    virtual void show(std::function<void(const Reward&)> onReward) = 0;
};

class AppOpenAd : public FullScreenAd {
public:
    virtual void show() = 0;
};

// The answer to a load: the ad, or an error (an SDK may, wrongly, give neither).
template <class Ad>
using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;

class PrimaryAdsSdk {
public:
    using AppStateHandler = std::function<void(AppState)>;

    virtual ~PrimaryAdsSdk() = default;

    virtual void initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
    // Runs `action` on the game's thread at the start of the next frame; callable from any
    // thread.
    virtual void runOnMainThread(std::function<void()> action) = 0;

    virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, BannerSize size,
                                                     BannerPosition position) = 0;
    virtual void loadInterstitial(const std::string& unitId, const AdRequest& request,
                                  LoadCallback<InterstitialAd> onLoaded) = 0;
    virtual void loadRewarded(const std::string& unitId, const AdRequest& request,
                              LoadCallback<RewardedAd> onLoaded) = 0;
    virtual void loadAppOpen(const std::string& unitId, Orientation orientation,
                             const AdRequest& request, LoadCallback<AppOpenAd> onLoaded) = 0;

    // The app going to the background or coming back to the foreground.
    virtual std::uint64_t subscribeAppState(AppStateHandler handler) = 0;
    virtual void unsubscribeAppState(std::uint64_t id) = 0;
};

} // namespace engine::ads
