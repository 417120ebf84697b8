/*
 * Reports game and ad events to the analytics service as custom events with a single parameter.
 * The public overloads turn their enums into names and hand them to send, which finds the current
 * world's service, sends the event and flushes at once. With no world the report is dropped
 * silently.
 */
#include "game/ads/AnalyticsVantor.h"

#include <array>
#include <cstddef>
#include <exception>

#include "engine/analytics/Analytics.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace park {
namespace {

template <std::size_t N, class E>
const char* lookUp(const std::array<const char*, N>& names, E value) {
    // A negative value becomes a huge index in the cast, so one check covers both ends and
    // anything out of range gives an empty name.
    const auto i = static_cast<std::size_t>(value);
    return i < N ? names[i] : "";
}

engine::analytics::AnalyticsService* service() {
    // Checked before current() is called, so an event reported while no world exists is simply
    // skipped.
    if (!engine::World::exists()) return nullptr;
    return &engine::World::current().module<engine::analytics::Analytics>().service();
}

// Whatever goes wrong is the service's to log; the caller's step goes on.
void send(const char* name, const char* key, const std::string& value, bool logStartup) {
    try {
        engine::analytics::AnalyticsService* s = service();
        if (!s) return;
        if (logStartup)
            engine::log::info(s->settings().initializeOnStartup ? "Initialize on Startup"
                                                                : "Not Initialize on Startup");
        // The scene names the event and the event type is the key: scene 0 with game event 4 sends
        // "GamePlay" with "GameFailed" set to the value.
        s->sendCustomEvent(name, {{key, value}});
        s->flush();
    } catch (const std::exception& e) {
        engine::log::error("analytics: \"{}\" was not sent: {}", name, e.what());
    }
}

} // namespace

const char* nameOf(analyticsScenes scene) {
    // Indexed by the enum's value, so the order here must follow it. The spelling is sent as it
    // stands; changing it would split the event's data under two names.
    static constexpr std::array<const char*, 5> names{"GamePlay", "MiniGame", "LoadingScence",
                                                      "Coins", "Ads"};
    return lookUp(names, scene);
}

const char* nameOf(analyticsGameEvents event) {
    static constexpr std::array<const char*, 12> names{
        "SceneStart",        "PlayButtonClicked", "RateGame",
        "MiniGameSelection", "GameFailed",        "GameCompleted",
        "PlayingAgain",      "QuitedGame",        "MovedToMainMenuFromLevelComplete",
        "CoinsDetails",      "UnlockItems",       "HintPurchase"};
    return lookUp(names, event);
}

const char* nameOf(analyticsAdsEvents event) {
    static constexpr std::array<const char*, 6> names{"Banner",          "Interstitial",
                                                      "RewardedAdStart", "RewardCompleted",
                                                      "RewardedAdFail",  "RewardedButtonClicked"};
    return lookUp(names, event);
}

void AnalyticsVantor::EventReport(analyticsScenes scene, analyticsGameEvents eventType,
                                  const std::string& parametersRequired) {
    send(nameOf(scene), nameOf(eventType), parametersRequired, true);
}

void AnalyticsVantor::EventReportAds(analyticsScenes scene, analyticsAdsEvents eventType,
                                     const std::string& parametersRequired) {
    send(nameOf(scene), nameOf(eventType), parametersRequired, true);
}

void AnalyticsVantor::EventReport(analyticsScenes scene, analyticsGameEvents eventType) {
    // Without parameters the value is the word "None", and the startup setting is not logged.
    send(nameOf(scene), nameOf(eventType), "None", false);
}

} // namespace park
