/*
 * Loads ads ahead of need, shows them on request and asks for a new full-screen ad once one has
 * closed. Control runs from onStart() through the primary SDK's initialisation to
 * finishInitialization(), which sends the first requests. A request lets go of the old ad and
 * starts a load; the courier brings the answer to the matching loaded method on the main thread.
 * The secondary network answers through the listener methods at the end. onCreate() must come
 * before any request, since a courier without a queue drops what is posted.
 */
#include "game/ads/MobAdsNetwork.h"

#include <utility>

#include "engine/ads/AdServices.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "game/ads/SdkCall.h"

namespace park {

using namespace engine::ads;

namespace {

BannerSize sizeOf(AdSizes size) {
    return size == AdSizes::SmartBanner ? BannerSize::AdaptiveFullWidth : BannerSize::Standard;
}

// Lets go of an ad or banner: forgotten first, so that a destroy that throws leaves nothing
// stale behind.
template <class Ad>
void release(std::shared_ptr<Ad>& held) {
    if (!held) return;
    auto old = std::move(held);
    held.reset();
    (void)sdkCall([&] { old->destroy(); });
}

} // namespace

MobAdsNetwork::~MobAdsNetwork() {
    // A world torn down runs no onDestroy; the SDK must still stop calling this listener.
    forgetListener();
}

void MobAdsNetwork::onCreate() {
    world().keepAcrossScenes(object());
    // Null until this point, which is how forgetListener() knows that onCreate() never ran and
    // there is nothing to forget.
    services_ = &world().module<AdServices>();
    courier_ = Courier(services_->context().mainThread, engine::Ref<MobAdsNetwork>(this));
    if (!instance)
        instance = this;
    else
        world().destroy(object());
}

void MobAdsNetwork::onStart() {
    // A duplicate that is started all the same must not initialise the SDKs again or load a second
    // set of ads.
    if (instance != this) return;
    InitializeAds();
}

void MobAdsNetwork::onDestroy() {
    forgetListener();
}

void MobAdsNetwork::forgetListener() {
    // The key is the address of the whole object, since pointers to its several listener bases may
    // differ from it. The class is final, so the destructor gets the same key as onDestroy().
    if (services_) (void)sdkCall([&] { services_->secondary().forgetListener(listenerKey()); });
}

PrimaryAdsSdk& MobAdsNetwork::primary() const {
    return world().module<AdServices>().primary();
}

SecondaryAdsSdk& MobAdsNetwork::secondary() const {
    return world().module<AdServices>().secondary();
}

// --- initialisation ---------------------------------------------------------------------------

void MobAdsNetwork::InitializeAds() {
    if (initialized) return;
    // Looked up here on the main thread, so that the completion needs neither this object nor the
    // world on another thread.
    PrimaryAdsSdk* sdk = &primary();
    (void)sdkCall([&] {
        // The completion may come on any thread; the SDK's own hand-off brings it to the next
        // frame (the SDK is alive: it is the one calling). Should that hand-off fail, the
        // queue does the same, so the first requests are never lost.
        sdk->initialize([sdk, courier = courier_](const InitializationStatus&) {
            try {
                sdk->runOnMainThread(
                    courier.bind([](MobAdsNetwork& self) { self.finishInitialization(); }));
            } catch (const std::exception& e) {
                courier.post([message = std::string(e.what())](MobAdsNetwork& self) {
                    engine::log::error(message);
                    self.finishInitialization();
                });
            }
        });
    });
    _gameId = VantorIdAndroid;
    (void)sdkCall([&] {
        // This has its own sdkCall, so a throw while starting the primary does not keep the
        // secondary from starting.
        SecondaryAdsSdk& second = secondary();
        if (!second.isInitialized() && second.isSupported())
            second.initialize(_gameId, TestMode, this);
    });
}

// Several InitializeAds() before the SDK answers give several completions; the first
// requests go out once.
void MobAdsNetwork::finishInitialization() {
    if (initialized) return;
    initialized = true;
    requestBanner(false);
    RequestCustomBanner();
    requestInterstitial(1);
    requestInterstitial(2);
    requestInterstitial(3);
    CreateAndLoadRewardedAd();
}

// --- banners ----------------------------------------------------------------------------------

// The custom banner is the larger one of the loading screen, always a medium rectangle.
void MobAdsNetwork::requestBanner(bool custom) {
    auto& view = custom ? customBannerView : bannerView;
    // The old view goes first: should creation then throw or give null, the field stays null and
    // the next show call asks again.
    release(view);
    (void)sdkCall([&] {
        view = custom
                   ? primary().createBanner(customBannerAdUnitId, BannerSize::MediumRectangle,
                                            _customBannerPosition)
                   : primary().createBanner(bannerAdUnitId, sizeOf(_bannerType), _bannerPosition);
        if (!view) return;
        // The handler is stored in the view itself, so capturing a shared pointer would keep the
        // view alive through its own handler. It is added before load(), so that a quick answer is
        // not missed.
        std::weak_ptr<BannerView> weak = view;
        view->loaded.add([courier = courier_, weak, custom] {
            courier.post([weak, custom](MobAdsNetwork& self) { self.bannerLoaded(weak, custom); });
        });
        view->load(AdRequest{});
    });
}

void MobAdsNetwork::RequestCustomBanner() {
    requestBanner(true);
}

// A banner replaced while its answer was on the way is not the one to show or hide.
void MobAdsNetwork::bannerLoaded(const std::weak_ptr<BannerView>& banner, bool custom) {
    const auto& view = custom ? customBannerView : bannerView;
    // An expired pointer locks to null and a replaced view gives another address, so neither
    // matches. After RemoveBanner() the field is null and the answer is dropped too.
    if (!view || banner.lock() != view) return;
    // Read when the answer arrives, not when the request was made: a HideBanner() during the load
    // leaves Hide here, and the finished banner is hidden at once.
    const BannerStatus status = custom ? statusOfCustomBanner : statusOfBanner;
    if (status == BannerStatus::Hide)
        (void)sdkCall([&] { view->hide(); });
    else if (custom)
        ShowCustomBanner();
    else
        ShowBanner();
}

void MobAdsNetwork::ShowBanner() {
    // Recorded first, so that a banner still loading is shown when it arrives. With no view held,
    // the request below leads back here through bannerLoaded(), and by then there is a view to
    // show.
    statusOfBanner = BannerStatus::Show;
    if (bannerView)
        (void)sdkCall([&] { bannerView->show(); });
    else
        requestBanner(false);
}

void MobAdsNetwork::HideBanner() {
    statusOfBanner = BannerStatus::Hide;
    if (bannerView) (void)sdkCall([&] { bannerView->hide(); });
}

// A destroyed view is forgotten, so that a later ShowBanner() asks for a new one.
void MobAdsNetwork::RemoveBanner() {
    release(bannerView);
}

void MobAdsNetwork::ShowCustomBanner() {
    statusOfCustomBanner = BannerStatus::Show;
    if (customBannerView)
        (void)sdkCall([&] { customBannerView->show(); });
    else
        RequestCustomBanner();
}

void MobAdsNetwork::HideCustomBanner() {
    statusOfCustomBanner = BannerStatus::Hide;
    if (customBannerView) (void)sdkCall([&] { customBannerView->hide(); });
}

// --- interstitials ----------------------------------------------------------------------------

MobAdsNetwork::InterstitialSlot& MobAdsNetwork::slot(int n) {
    // Slots are numbered 1 to 3, and any number other than 1 or 2 falls to the third.
    // interstitialUnit() must map the same way to keep each slot with its own ad unit.
    return n == 1 ? interstitial1 : n == 2 ? interstitial2 : interstitial3;
}

const std::string& MobAdsNetwork::interstitialUnit(int n) const {
    return n == 1 ? interstitialAdUnitId1 : n == 2 ? interstitialAdUnitId2 : interstitialAdUnitId3;
}

void MobAdsNetwork::requestInterstitial(int n) {
    // The slot is empty from here until the answer arrives, so ShowInterstitial() passes over it
    // meanwhile.
    release(slot(n));
    (void)sdkCall([&] {
        primary().loadInterstitial(
            interstitialUnit(n), AdRequest{},
            [courier = courier_, n](std::shared_ptr<InterstitialAd> ad,
                                    std::optional<AdError> error) {
                courier.post(
                    [n, ad = std::move(ad), error = std::move(error)](MobAdsNetwork& self) mutable {
                        self.interstitialLoaded(n, std::move(ad), std::move(error));
                    });
            });
    });
}

void MobAdsNetwork::interstitialLoaded(int n, std::shared_ptr<InterstitialAd> ad,
                                       std::optional<AdError> error) {
    // An ad that comes together with an error is not kept. Nothing retries here; the next
    // ShowInterstitial() that finds no ready slot asks for all three again.
    if (!ad || error) {
        engine::log::error("interstitial ad{} failed to load an ad with error : {}", n,
                           error ? error->text() : std::string());
        return;
    }
    engine::log::info("Interstitial ad{} loaded with response : ", n);
    // Two requests for one slot can overlap; the later answer then replaces the earlier ad, which
    // is destroyed.
    release(slot(n));
    slot(n) = ad;
    ad->closed.add([courier = courier_, n] {
        courier.post([n](MobAdsNetwork& self) { self.interstitialClosed(n); });
    });
}

void MobAdsNetwork::interstitialClosed(int n) {
    engine::log::info("Interstitial ad{} full screen content closed.", n);
    requestInterstitial(n);
}

void MobAdsNetwork::ShowInterstitial() {
    (void)sdkCall([&] {
        // With slot 1 empty and slot 2 ready, slot 2 is shown and the return ends the whole
        // lambda, so slots 1 and 3 stay as they are. The shown slot is refilled when its ad
        // closes.
        for (int n = 1; n <= 3; ++n)
            if (const auto& ad = slot(n); ad && ad->canShow()) {
                ad->show();
                return;
            }
        if (secondary().isInitialized())
            secondary().show(InterstitialPlacementId, this);
        else
            LoadVantorInterstitial();
        // Reached when no slot could show. Asking for all three also destroys held ads that cannot
        // be shown. A throw from the calls above skips these requests.
        requestInterstitial(1);
        requestInterstitial(2);
        requestInterstitial(3);
    });
}

void MobAdsNetwork::ShowVantorInterstitial() {
    (void)sdkCall([&] {
        if (secondary().isInitialized()) secondary().show(InterstitialPlacementId, this);
    });
}

void MobAdsNetwork::LoadVantorInterstitial() {
    (void)sdkCall([&] { secondary().load(InterstitialPlacementId, this); });
}

void MobAdsNetwork::LoadVantorRewarded() {
    (void)sdkCall([&] { secondary().load(RewardedPlacementId, this); });
}

// --- rewarded ---------------------------------------------------------------------------------

void MobAdsNetwork::CreateAndLoadRewardedAd() {
    release(rewardedAd);
    (void)sdkCall([&] {
        primary().loadRewarded(
            rewardedAdUnitId, AdRequest{},
            [courier = courier_](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
                courier.post(
                    [ad = std::move(ad), error = std::move(error)](MobAdsNetwork& self) mutable {
                        self.rewardedLoaded(std::move(ad), std::move(error));
                    });
            });
    });
}

void MobAdsNetwork::rewardedLoaded(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
    if (!ad || error) {
        engine::log::error("Rewarded ad failed to load an ad with error : {}",
                           error ? error->text() : std::string());
        // Clearing the flag is what opens the way to the secondary network and to the fail action
        // in ShowRewardedAd().
        isRewardedAdLoaded = false;
        return;
    }
    engine::log::info("Rewarded ad loaded with response : ");
    release(rewardedAd);
    rewardedAd = ad;
    isRewardedAdLoaded = true;
    ad->closed.add(
        [courier = courier_] { courier.post([](MobAdsNetwork& self) { self.rewardedClosed(); }); });
}

void MobAdsNetwork::rewardedClosed() {
    CreateAndLoadRewardedAd();
    engine::log::info("Rewarded ad full screen content closed.");
}

// The action is taken out first: it may well ask for the next reward, replacing itself.
void MobAdsNetwork::earned() {
    if (auto action = successAction) action();
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
    // Stored before anything is shown, because the reward arrives in a later frame and earned()
    // reads the field only then. A new call replaces both actions, so a reward still on its way
    // runs the newer one.
    successAction = std::move(Success);
    failAction = std::move(Fail);
    (void)sdkCall([&] {
        // The flag, not the pointer, chooses the way: while it is set, neither the secondary
        // network nor the fail action is reached.
        if (isRewardedAdLoaded) {
            // Loaded but not held (a reload after a show is on its way): nothing is offered.
            if (rewardedAd && rewardedAd->canShow())
                rewardedAd->show([courier = courier_](const Reward&) {
                    courier.post([](MobAdsNetwork& self) { self.earned(); });
                });
            return;
        }
        if (secondary().isInitialized()) {
            secondary().show(RewardedPlacementId, this);
            return;
        }
        // Copied, as in earned(), because it may replace itself. It runs inside sdkCall, so a
        // throw from it is logged and the request below is skipped.
        if (auto action = failAction) action();
        CreateAndLoadRewardedAd();
    });
}

void MobAdsNetwork::ShowRewardedAd() {
    (void)sdkCall([&] {
        if (rewardedAd && rewardedAd->canShow())
            rewardedAd->show([](const Reward&) {});
        else
            CreateAndLoadRewardedAd();
    });
}

void MobAdsNetwork::ShowVantorRewarded() {
    // The parameters are taken by value, so the stored actions are copied before they are assigned
    // over. The primary's rewarded ad still comes first, as in any call with actions.
    ShowRewardedAd(successAction, failAction);
}

void MobAdsNetwork::RateUs() {
    auto& device = world().module<engine::Device>();
    device.openUrl("market://details?id=" +
                   (PackageName.empty() ? device.appIdentifier() : PackageName));
}

// --- the secondary network ----------------------------------------------------------------------

void MobAdsNetwork::secondaryInitialized() {
    LoadVantorInterstitial();
    LoadVantorRewarded();
    engine::log::info("Vantor initialization complete.");
}

// Whether the video was watched to the end is not asked: a skipped rewarded video still pays.
void MobAdsNetwork::showCompleted(const std::string& placementId, ShowCompletion state) {
    // The two placement ids must differ: with equal ids this branch would take both and no reward
    // would be paid. Any other id is only logged.
    if (placementId == InterstitialPlacementId) {
        LoadVantorInterstitial();
    } else if (placementId == RewardedPlacementId) {
        earned();
        LoadVantorRewarded();
    }
    engine::log::info("Vantor show completed : {} : {}", placementId, completionName(state));
}

void MobAdsNetwork::onInitializationComplete() {
    courier_.post([](MobAdsNetwork& self) { self.secondaryInitialized(); });
}

void MobAdsNetwork::onInitializationFailed(InitError error, const std::string& message) {
    // The message is copied into the action, because the reference may no longer be valid when the
    // main thread runs it.
    courier_.post([error, message](MobAdsNetwork&) {
        engine::log::error("Vantor initialization failed : {} : {}", errorName(error), message);
    });
}

void MobAdsNetwork::onAdLoaded(const std::string& placementId) {
    courier_.post(
        [placementId](MobAdsNetwork&) { engine::log::info("Vantor ad loaded : {}", placementId); });
}

void MobAdsNetwork::onAdFailedToLoad(const std::string& placementId, LoadError error,
                                     const std::string& message) {
    courier_.post([placementId, error, message](MobAdsNetwork&) {
        engine::log::error("Vantor ad failed to load : {} : {} : {}", placementId, errorName(error),
                           message);
    });
}

void MobAdsNetwork::onShowFailure(const std::string& placementId, ShowError error,
                                  const std::string& message) {
    courier_.post([placementId, error, message](MobAdsNetwork&) {
        engine::log::error("Vantor show failed : {} : {} : {}", placementId, errorName(error),
                           message);
    });
}

void MobAdsNetwork::onShowStart(const std::string& placementId) {
    courier_.post([placementId](MobAdsNetwork&) {
        engine::log::info("Vantor show started : {}", placementId);
    });
}

void MobAdsNetwork::onShowClick(const std::string& placementId) {
    courier_.post([placementId](MobAdsNetwork&) {
        engine::log::info("Vantor show clicked : {}", placementId);
    });
}

void MobAdsNetwork::onShowComplete(const std::string& placementId, ShowCompletion state) {
    // Of the show answers only this one has an effect on ads and rewards; failure, start and click
    // are just logged.
    courier_.post(
        [placementId, state](MobAdsNetwork& self) { self.showCompleted(placementId, state); });
}

} // namespace park
