#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/ads/AdJournal.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ads/CallbackScheduler.h"
#include "engine/ads/PrimaryAdsSdk.h"
#include "engine/ads/SimulatedSdk.h"
#include "engine/ads/SimulationContext.h"

namespace engine::ads {

class SimulatedBanner;
template <class Base>
class SimulatedFullScreenAd;

// The operations a simulation can be told to throw from.
enum class PrimaryOperation {
    Initialize,
    RunOnMainThread,
    CreateBanner,
    LoadBanner,
    ShowBanner,
    HideBanner,
    DestroyBanner,
    LoadInterstitial,
    LoadRewarded,
    LoadAppOpen,
    CanShow,
    Show,
    DestroyAd,
    ResponseInfo,
    SubscribeAppState
};

const char* operationName(PrimaryOperation op);

// How loads and shows of one kind of ad (or one unit) go.
struct PrimaryAdFormat {
    bool fill = true;
    int latencyFrames = 1;            // before a load is answered; at least the next frame
    std::optional<AdError> loadError; // loads fail with this (before `fill` is looked at)
    std::optional<AdError> showError; // shows fail to open with this
    bool showable = true;             // what canShow says of a loaded ad
    bool skipReward = false;          // rewarded: the player leaves before it is earned
    bool answerWithNothing = false;   // a load answers with neither ad nor error
};

struct PrimaryAdsSettings {
    PrimaryAdFormat banner;
    PrimaryAdFormat interstitial;
    PrimaryAdFormat rewarded;
    PrimaryAdFormat appOpen;
    std::map<std::string, PrimaryAdFormat> units; // by unit id, in place of its kind's

    int initLatencyFrames = 1;
    bool initReady = true;
    Reward reward{"coins", 1.0};
    AdValue paid{1500, "USD"};
    std::set<PrimaryOperation> throwOn;
    std::string thrownMessage = "simulated SDK failure";
    // Callbacks and events come from a worker thread instead of the main thread.
    bool callbacksOffMainThread = false;

    PrimaryAdFormat& of(AdKind kind);
    const PrimaryAdFormat& of(AdKind kind) const;
    // The unit's own settings, starting as a copy of its kind's.
    PrimaryAdFormat& unit(const std::string& unitId, AdKind kind);
};

// The primary network without a network: every request is answered by the settings, a set
// number of frames later, and recorded in the journal.
class SimulatedPrimaryAds final
    : public PrimaryAdsSdk,
      public SimulatedSdk<PrimaryAdsSettings, PrimaryOperation, Network::Primary>,
      public std::enable_shared_from_this<SimulatedPrimaryAds> {
public:
    using Format = PrimaryAdFormat;
    using Settings = PrimaryAdsSettings;

    struct BannerState {
        std::string unitId;
        BannerSize size = BannerSize::Standard;
        BannerPosition position = BannerPosition::Top;
        bool loaded = false;
        bool visible = false;
    };

    static AdError noFillError() { return {3, "No fill."}; }
    static AdError invalidRequestError() { return {1, "Invalid request: no ad unit id."}; }
    static AdError alreadyShownError() { return {6, "The ad has already been shown."}; }
    static AdError busyError() { return {7, "Another full-screen ad is showing."}; }

    static std::shared_ptr<SimulatedPrimaryAds> create(SimulationContext context = {});
    ~SimulatedPrimaryAds() override;

    // --- PrimaryAdsSdk ------------------------------------------------------------------
    void initialize(std::function<void(const InitializationStatus&)> onComplete) override;
    void runOnMainThread(std::function<void()> action) override;
    std::shared_ptr<BannerView> createBanner(const std::string& unitId, BannerSize size,
                                             BannerPosition position) override;
    void loadInterstitial(const std::string& unitId, const AdRequest& request,
                          LoadCallback<InterstitialAd> onLoaded) override;
    void loadRewarded(const std::string& unitId, const AdRequest& request,
                      LoadCallback<RewardedAd> onLoaded) override;
    void loadAppOpen(const std::string& unitId, Orientation orientation, const AdRequest& request,
                     LoadCallback<AppOpenAd> onLoaded) override;
    std::uint64_t subscribeAppState(AppStateHandler handler) override;
    void unsubscribeAppState(std::uint64_t id) override;

    // --- the simulation (settings, frames and the journal: see SimulatedSdk) ----------------
    // The app went to the background or came back; subscribers hear it as a callback.
    void changeAppState(AppState state);

    bool isInitialized() const { return initialized_.load(); }
    std::vector<BannerState> banners() const;

private:
    friend class SimulatedBanner;
    template <class Base>
    friend class SimulatedFullScreenAd;

    explicit SimulatedPrimaryAds(SimulationContext context);

    Format formatFor(AdKind kind, const std::string& unitId) const;
    Reward rewardSetting() const;
    AdValue paidSetting() const;
    template <class Ad, class Impl>
    void load(AdKind kind, PrimaryOperation op, const std::string& unitId,
              LoadCallback<Ad> onLoaded);
    std::string nextResponseId();

    std::vector<std::weak_ptr<SimulatedBanner>> banners_;
    SdkEvent<AppState> appState_;
    std::atomic<bool> initialized_{false};
    std::atomic<std::uint64_t> responses_{0};
};

} // namespace engine::ads
