#pragma once

#include <string>

namespace park {

// The parts of an analytics report. Their names are sent as text, letter for letter, so they
// are part of what the analytics service receives (`LoadingScence` is spelt so on the wire).

// The event name.
enum class analyticsScenes { GamePlay, MiniGame, LoadingScence, Coins, Ads };

// The parameter name of a game event.
enum class analyticsGameEvents {
    SceneStart,
    PlayButtonClicked,
    RateGame,
    MiniGameSelection,
    GameFailed,
    GameCompleted,
    PlayingAgain,
    QuitedGame,
    MovedToMainMenuFromLevelComplete,
    CoinsDetails,
    UnlockItems,
    HintPurchase
};

// The parameter name of an ads event.
enum class analyticsAdsEvents {
    Banner,
    Interstitial,
    RewardedAdStart,
    RewardCompleted,
    RewardedAdFail,
    RewardedButtonClicked
};

const char* nameOf(analyticsScenes scene);
const char* nameOf(analyticsGameEvents event);
const char* nameOf(analyticsAdsEvents event);

// Turns a report into one custom event of the world's analytics service: named after the
// scene value, with exactly one parameter, the event type's name mapped to the given text, sent
// and flushed at once. A report never fails for its caller.
class AnalyticsVantor {
public:
    AnalyticsVantor() = delete;

    static void EventReport(analyticsScenes scene, analyticsGameEvents eventType,
                            const std::string& parametersRequired);
    static void EventReportAds(analyticsScenes scene, analyticsAdsEvents eventType,
                               const std::string& parametersRequired);
    // With the text "None", and nothing logged.
    static void EventReport(analyticsScenes scene, analyticsGameEvents eventType);
};

} // namespace park
