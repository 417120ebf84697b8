#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/PrimaryAdsSdk.h"
#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"
#include "game/ads/MainThreadCourier.h"

namespace park {

// The primary network's app-open ad: a full-screen ad shown when the app starts and whenever
// it comes back to the foreground, if one loaded less than four hours ago is held. Lives for
// the whole run; a second one arriving with a later scene removes itself. SDK callbacks are
// handed to the main thread before they touch anything here.
class appopen final : public engine::Behaviour, public engine::SceneInstance<appopen> {
    ENGINE_COMPONENT(appopen, engine::Behaviour)

    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr const char* kTestAppOpenUnit = "test-app-open-unit";
    // How long a loaded ad may still be shown.
    static constexpr std::chrono::hours TIMEOUT{4};

    std::string _adUnitId = kTestAppOpenUnit;
    // The date and time that expiry is measured by; tests set their own.
    std::function<TimePoint()> clock = [] { return std::chrono::system_clock::now(); };

    // It lives across scenes and a second one removes itself: it needs nothing of a scene.
    static void contract(const appopen&, engine::SceneContract&) {}

    template <class V>
    static void describe(V& v) {
        v("_adUnitId", &appopen::_adUnitId);
    }

    void onCreate() override;
    void onDestroy() override;

    void LoadAd();
    void ShowAd();
    void DestroyAd();
    void LogResponseInfo();

private:
    using Courier = MainThreadCourier<appopen>;

    engine::ads::PrimaryAdsSdk& primary() const;
    void loaded(std::shared_ptr<engine::ads::AppOpenAd> ad,
                std::optional<engine::ads::AdError> error);
    void attachHandlers(engine::ads::AppOpenAd& ad);
    void appStateChanged(engine::ads::AppState state);

    Courier courier_;
    std::optional<std::uint64_t> appStateSubscription_;

    TimePoint _expireTime{};
    std::shared_ptr<engine::ads::AppOpenAd> _appOpenAd;
    // Set by the first successful load and never cleared.
    bool adisLoaded = false;
};

} // namespace park
