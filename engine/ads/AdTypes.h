#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/EnumNames.h"

// The vocabulary shared by the ads SDK interfaces, their simulations and the trace.
namespace engine::ads {

enum class Network { Primary, Secondary };
// `Sdk` marks what concerns a whole SDK (initialisation, app state) rather than one ad.
enum class AdKind { Sdk, Banner, Interstitial, Rewarded, AppOpen };

const char* networkName(Network network); // "primary", "secondary"
const char* kindName(AdKind kind);        // "sdk", "banner", "interstitial", "rewarded", "appopen"

// What an SDK reports when a load or a show fails.
struct AdError {
    int code = 0;
    std::string message;

    // "<message> (code <n>)": how the error reads in the game's log.
    std::string text() const;
    friend bool operator==(const AdError&, const AdError&) = default;
};

// The targeting of a load; the game always sends an empty one.
struct AdRequest {};

enum class BannerSize { Standard, AdaptiveFullWidth, MediumRectangle };
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class Orientation { Portrait, Landscape };
enum class AppState { Foreground, Background };

const char* appStateName(AppState state); // "Foreground", "Background"

struct Reward {
    std::string type;
    double amount = 0.0;
};

// What an ad earned, in millionths of the currency unit.
struct AdValue {
    std::int64_t micros = 0;
    std::string currencyCode;
};

// Where a loaded ad came from, for the log.
struct ResponseInfo {
    std::string responseId;
    std::string adapter;

    std::string text() const;
};

struct InitializationStatus {
    bool ready = true;
    std::string description;
};

// What an SDK call throws when it fails outright (the game must catch it).
class SdkException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine::ads

ENGINE_ENUM_NAMES(engine::ads::BannerPosition, "Top", "Bottom", "TopLeft", "TopRight", "BottomLeft",
                  "BottomRight", "Center")
