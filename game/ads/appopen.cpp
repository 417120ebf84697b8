/*
 * Holds an app open ad and offers it when the app comes to the foreground. The courier brings app
 * state changes and load answers to the main thread, where appStateChanged() calls ShowAd() and
 * loaded() stores the ad with its expiry time. ShowAd() shows a ready ad or starts a load for a
 * later call, and closing the ad loads the next one. onCreate() has to run first, as it makes the
 * courier that the callbacks copy.
 */
#include "game/ads/appopen.h"

#include <utility>

#include "engine/ads/AdServices.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ads/SdkCall.h"

namespace park {

using namespace engine::ads;

void appopen::onCreate() {
    world().keepAcrossScenes(object());
    auto& services = world().module<AdServices>();
    courier_ = Courier(services.context().mainThread, engine::Ref<appopen>(this));
    if (!instance)
        instance = this;
    else
        world().destroy(object());
    (void)sdkCall([&] {
        // The id is kept for onDestroy(); if subscribing throws, it stays unset and there is
        // nothing to undo.
        appStateSubscription_ = primary().subscribeAppState([courier = courier_](AppState state) {
            courier.post([state](appopen& self) { self.appStateChanged(state); });
        });
    });
}

void appopen::onDestroy() {
    if (!appStateSubscription_) return;
    const auto id = *appStateSubscription_;
    // Cleared before the SDK call, so a throw leaves no stale id and a second call returns early.
    appStateSubscription_.reset();
    (void)sdkCall([&] { primary().unsubscribeAppState(id); });
}

PrimaryAdsSdk& appopen::primary() const {
    return world().module<AdServices>().primary();
}

void appopen::LoadAd() {
    if (_appOpenAd) DestroyAd();
    engine::log::info("Loading app open ad.");
    (void)sdkCall([&] {
        primary().loadAppOpen(
            _adUnitId, Orientation::Portrait, AdRequest{},
            [courier = courier_](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
                courier.post([ad = std::move(ad), error = std::move(error)](appopen& self) mutable {
                    self.loaded(std::move(ad), std::move(error));
                });
            });
    });
}

void appopen::loaded(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
    if (error) {
        engine::log::error("App open ad failed to load an ad with error : {}", error->text());
        return;
    }
    if (!ad) {
        engine::log::error(
            "Unexpected error: App open ad load event fired with  null ad and null error.");
        return;
    }
    // Fetched in its own sdkCall: a throw leaves the text empty and the ad is kept all the same.
    std::string response;
    (void)sdkCall([&] { response = ad->responseInfo().text(); });
    engine::log::info("App open ad loaded with response : {}", response);
    // Two loads in flight: the later answer replaces the earlier one, which is let go.
    if (_appOpenAd) {
        auto old = std::move(_appOpenAd);
        _appOpenAd.reset();
        (void)sdkCall([&] { old->destroy(); });
    }
    _appOpenAd = ad;
    // The ad's life counts from its arrival, not from the request. If clock() is 100 now, ShowAd()
    // accepts the ad while clock() is below 100 + TIMEOUT, but no longer at that value.
    _expireTime = clock() + TIMEOUT;
    attachHandlers(*ad);
    adisLoaded = true;
}

void appopen::attachHandlers(AppOpenAd& ad) {
    // A local copy for the handlers to capture, so that they hold neither this object nor the ad
    // that stores them.
    const Courier c = courier_;
    ad.paid.add([c](AdValue value) {
        c.post([value](appopen&) {
            engine::log::info("App open ad paid {} {}.", value.micros, value.currencyCode);
        });
    });
    ad.impression.add([c] {
        c.post([](appopen&) { engine::log::info("App open ad recorded an impression."); });
    });
    ad.clicked.add(
        [c] { c.post([](appopen&) { engine::log::info("App open ad was clicked."); }); });
    ad.opened.add([c] {
        c.post([](appopen&) { engine::log::info("App open ad full screen content opened."); });
    });
    ad.closed.add([c] {
        c.post([](appopen& self) {
            engine::log::info("App open ad full screen content closed.");
            self.LoadAd();
        });
    });
    ad.failedToOpen.add([c](AdError error) {
        c.post([error](appopen&) {
            engine::log::error("App open ad failed to open full screen content with error : {}",
                               error.text());
        });
    });
}

void appopen::ShowAd() {
    // Starts false, so a throw from canShow() counts as not ready and leads to a new load.
    bool show = false;
    (void)sdkCall([&] { show = _appOpenAd && _appOpenAd->canShow() && clock() < _expireTime; });
    if (!show) {
        // The new ad is not shown on arrival; it waits for the next ShowAd().
        LoadAd();
        return;
    }
    engine::log::info("Showing app open ad.");
    (void)sdkCall([&] { _appOpenAd->show(); });
}

void appopen::DestroyAd() {
    if (!_appOpenAd) return;
    engine::log::info("Destroying app open ad.");
    auto ad = std::move(_appOpenAd);
    _appOpenAd.reset();
    (void)sdkCall([&] { ad->destroy(); });
}

void appopen::LogResponseInfo() {
    if (!_appOpenAd) return;
    (void)sdkCall([&] {
        engine::log::info("App open ad response info : {}", _appOpenAd->responseInfo().text());
    });
}

void appopen::appStateChanged(AppState state) {
    engine::log::info("App State changed to : {}", appStateName(state));
    // A successful load sets adisLoaded and these methods do not clear it, so an expired ad still
    // leads to ShowAd(), which replaces it.
    if (state == AppState::Foreground && adisLoaded) ShowAd();
}

} // namespace park
