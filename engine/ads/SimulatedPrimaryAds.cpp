/*
 * Answers the primary ad interface from settings alone. A request first gives maybeThrow the
 * chance to fail it, then goes into the journal, and its answer is scheduled a number of frames
 * later. Load answers build the full-screen ads, which hold the simulation weakly, and the game's
 * handles own both ads and banners. mutex_ guards the settings and the banner list, and it is
 * released before callbacks run, since those may call back into this class.
 */
#include "engine/ads/SimulatedPrimaryAds.h"

#include <utility>

#include "engine/ads/SimulatedBanner.h"
#include "engine/ads/SimulatedFullScreenAd.h"

namespace engine::ads {

// Gives the text that maybeThrow writes to the journal beside "threw". The switch has no default,
// so a compiler can warn when a new operation lacks a name; "?" is left for values outside the
// enum.
const char* operationName(PrimaryOperation op) {
    switch (op) {
    case PrimaryOperation::Initialize:
        return "initialize";
    case PrimaryOperation::RunOnMainThread:
        return "runOnMainThread";
    case PrimaryOperation::CreateBanner:
        return "createBanner";
    case PrimaryOperation::LoadBanner:
        return "loadBanner";
    case PrimaryOperation::ShowBanner:
        return "showBanner";
    case PrimaryOperation::HideBanner:
        return "hideBanner";
    case PrimaryOperation::DestroyBanner:
        return "destroyBanner";
    case PrimaryOperation::LoadInterstitial:
        return "loadInterstitial";
    case PrimaryOperation::LoadRewarded:
        return "loadRewarded";
    case PrimaryOperation::LoadAppOpen:
        return "loadAppOpen";
    case PrimaryOperation::CanShow:
        return "canShow";
    case PrimaryOperation::Show:
        return "show";
    case PrimaryOperation::DestroyAd:
        return "destroyAd";
    case PrimaryOperation::ResponseInfo:
        return "responseInfo";
    case PrimaryOperation::SubscribeAppState:
        return "subscribeAppState";
    }
    return "?";
}

PrimaryAdFormat& PrimaryAdsSettings::of(AdKind kind) {
    // Casting const away is sound here because the object this was called on is not const.
    return const_cast<PrimaryAdFormat&>(std::as_const(*this).of(kind));
}

const PrimaryAdFormat& PrimaryAdsSettings::of(AdKind kind) const {
    switch (kind) {
    case AdKind::Banner:
        return banner;
    case AdKind::Rewarded:
        return rewarded;
    case AdKind::AppOpen:
        return appOpen;
    // Sdk has no format of its own and shares the interstitial one.
    case AdKind::Interstitial:
    case AdKind::Sdk:
        break;
    }
    return interstitial;
}

// The kind matters just on the first call for an id. After unit("a", Rewarded), a call of
// unit("a", Banner) returns the same entry, still copied from the rewarded settings.
PrimaryAdFormat& PrimaryAdsSettings::unit(const std::string& unitId, AdKind kind) {
    return units.try_emplace(unitId, of(kind)).first->second;
}

std::shared_ptr<SimulatedPrimaryAds> SimulatedPrimaryAds::create(SimulationContext context) {
    // The constructor is private, so make_shared cannot reach it. Ownership by a shared_ptr is
    // required, as the callbacks find the simulation through weak_from_this.
    return std::shared_ptr<SimulatedPrimaryAds>(new SimulatedPrimaryAds(std::move(context)));
}

SimulatedPrimaryAds::SimulatedPrimaryAds(SimulationContext context)
    : SimulatedSdk(std::move(context)) {
}

SimulatedPrimaryAds::~SimulatedPrimaryAds() = default;

// A unit's entry replaces its kind's settings as a whole; the two are not merged. The result is a
// copy, so callers can use it after the lock is released.
SimulatedPrimaryAds::Format SimulatedPrimaryAds::formatFor(AdKind kind,
                                                           const std::string& unitId) const {
    std::lock_guard lock(mutex_);
    if (auto it = settings_.units.find(unitId); it != settings_.units.end()) return it->second;
    return settings_.of(kind);
}

Reward SimulatedPrimaryAds::rewardSetting() const {
    std::lock_guard lock(mutex_);
    return settings_.reward;
}

AdValue SimulatedPrimaryAds::paidSetting() const {
    std::lock_guard lock(mutex_);
    return settings_.paid;
}

// fetch_add returns the old count, so the first id is "sim-1". The counter is atomic because load
// answers may run on the worker thread.
std::string SimulatedPrimaryAds::nextResponseId() {
    return "sim-" + std::to_string(responses_.fetch_add(1) + 1);
}

void SimulatedPrimaryAds::initialize(std::function<void(const InitializationStatus&)> onComplete) {
    maybeThrow(PrimaryOperation::Initialize, AdKind::Sdk, "");
    record(AdKind::Sdk, "", "initialize");
    int latency = 1;
    InitializationStatus status;
    {
        std::lock_guard lock(mutex_);
        // Latency and outcome are fixed at the call; settings changed while the answer is pending
        // do not affect it.
        latency = settings_.initLatencyFrames;
        status.ready = settings_.initReady;
    }
    status.description = status.ready ? "ready" : "not ready";
    scheduler_.schedule(latency, [weak = weak_from_this(), status, cb = std::move(onComplete)] {
        auto self = weak.lock();
        if (!self) return;
        // Set before onComplete runs, so the game already sees isInitialized() as true there. This
        // happens whether or not the status is ready.
        self->initialized_ = true;
        self->record(AdKind::Sdk, "", "initialized", status.description);
        if (cb) cb(status);
    });
}

void SimulatedPrimaryAds::runOnMainThread(std::function<void()> action) {
    maybeThrow(PrimaryOperation::RunOnMainThread, AdKind::Sdk, "");
    // Goes straight to the main thread's queue, so neither frame latency nor
    // callbacksOffMainThread applies.
    context_.mainThread->post(std::move(action));
}

std::shared_ptr<BannerView> SimulatedPrimaryAds::createBanner(const std::string& unitId,
                                                              BannerSize size,
                                                              BannerPosition position) {
    maybeThrow(PrimaryOperation::CreateBanner, AdKind::Banner, unitId);
    auto banner =
        std::make_shared<SimulatedBanner>(weak_from_this(), BannerState{unitId, size, position});
    {
        std::lock_guard lock(mutex_);
        // Entries whose banner is gone are dropped here, which keeps the list from growing as
        // banners come and go.
        std::erase_if(banners_, [](const auto& b) { return b.expired(); });
        banners_.push_back(banner);
    }
    record(AdKind::Banner, unitId, "create");
    return banner;
}

// Shared path of the three full-screen loads: Ad is the interface the callback receives and Impl
// the simulated class built for it. The format is copied at the call, so later edits to the
// settings do not change a pending answer.
template <class Ad, class Impl>
void SimulatedPrimaryAds::load(AdKind kind, PrimaryOperation op, const std::string& unitId,
                               LoadCallback<Ad> onLoaded) {
    maybeThrow(op, kind, unitId);
    record(kind, unitId, "load");
    const Format format = formatFor(kind, unitId);
    auto answer = [weak = weak_from_this(), kind, unitId, format, cb = std::move(onLoaded)] {
        auto self = weak.lock();
        if (!self) return;
        // Checked before everything else, so it hides even an empty unit id. The callback then
        // gets neither an ad nor an error.
        if (format.answerWithNothing) {
            self->record(kind, unitId, "loaded", "nothing");
            if (cb) cb(nullptr, std::nullopt);
            return;
        }
        std::optional<AdError> error;
        // The first match wins: an empty id gives the invalid request error, code 1, even when
        // loadError is set, and loadError wins over fill being false.
        if (unitId.empty())
            error = invalidRequestError();
        else if (format.loadError)
            error = format.loadError;
        else if (!format.fill)
            error = noFillError();
        if (error) {
            self->record(kind, unitId, "failedToLoad", error->text());
            if (cb) cb(nullptr, error);
            return;
        }
        // Numbers are taken just for loads that succeed, so a failed load leaves no gap in the
        // ids.
        const ResponseInfo info{self->nextResponseId(), "simulated"};
        auto ad = std::make_shared<Impl>(weak, kind, unitId, info);
        self->record(kind, unitId, "loaded", info.responseId);
        // The callback receives the handle that owns the ad. Without a callback the ad is released
        // right here, although the load was recorded as loaded.
        if (cb) cb(std::move(ad), std::nullopt);
    };
    scheduler_.schedule(format.latencyFrames, std::move(answer));
}

void SimulatedPrimaryAds::loadInterstitial(const std::string& unitId, const AdRequest&,
                                           LoadCallback<InterstitialAd> onLoaded) {
    load<InterstitialAd, SimulatedInterstitialAd>(
        AdKind::Interstitial, PrimaryOperation::LoadInterstitial, unitId, std::move(onLoaded));
}

void SimulatedPrimaryAds::loadRewarded(const std::string& unitId, const AdRequest&,
                                       LoadCallback<RewardedAd> onLoaded) {
    load<RewardedAd, SimulatedRewardedAd>(AdKind::Rewarded, PrimaryOperation::LoadRewarded, unitId,
                                          std::move(onLoaded));
}

// The orientation and the request have no effect on the answer.
void SimulatedPrimaryAds::loadAppOpen(const std::string& unitId, Orientation, const AdRequest&,
                                      LoadCallback<AppOpenAd> onLoaded) {
    load<AppOpenAd, SimulatedAppOpenAd>(AdKind::AppOpen, PrimaryOperation::LoadAppOpen, unitId,
                                        std::move(onLoaded));
}

std::uint64_t SimulatedPrimaryAds::subscribeAppState(AppStateHandler handler) {
    maybeThrow(PrimaryOperation::SubscribeAppState, AdKind::Sdk, "");
    return appState_.add(std::move(handler));
}

// There is no simulated failure for this call, so it cannot be made to throw through throwOn.
void SimulatedPrimaryAds::unsubscribeAppState(std::uint64_t id) {
    appState_.remove(id);
}

void SimulatedPrimaryAds::changeAppState(AppState state) {
    // The state is captured now but the handlers are looked up when the callback runs, so one
    // subscribed before then hears the change too.
    scheduler_.schedule(1, [weak = weak_from_this(), state] {
        auto self = weak.lock();
        if (!self) return;
        self->record(AdKind::Sdk, "", "appState", appStateName(state));
        self->appState_.raise(state);
    });
}

// Returns copies in order of creation. Destroyed banners that the game still holds are left out.
// isDestroyed and state run with mutex_ held, so they must not call anything here that locks it
// again.
std::vector<SimulatedPrimaryAds::BannerState> SimulatedPrimaryAds::banners() const {
    std::vector<BannerState> out;
    std::lock_guard lock(mutex_);
    for (const auto& weak : banners_)
        if (auto b = weak.lock(); b && !b->isDestroyed()) out.push_back(b->state());
    return out;
}

} // namespace engine::ads
