/*
 * Turns the ad enums into fixed words and formats errors and response details as one-line text.
 */
#include "engine/ads/AdTypes.h"

#include <fmt/format.h>

namespace engine::ads {

const char* networkName(Network network) {
    return network == Network::Primary ? "primary" : "secondary";
}

const char* kindName(AdKind kind) {
    switch (kind) {
    case AdKind::Sdk:
        return "sdk";
    case AdKind::Banner:
        return "banner";
    case AdKind::Interstitial:
        return "interstitial";
    case AdKind::Rewarded:
        return "rewarded";
    case AdKind::AppOpen:
        return "appopen";
    }
    // Reached only for a value outside the enumerators; the switch has no default, so compilers
    // can warn when a new kind is left out.
    return "?";
}

const char* appStateName(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

std::string AdError::text() const {
    return fmt::format("{} (code {})", message, code);
}

std::string ResponseInfo::text() const {
    return fmt::format("response {} from {}", responseId, adapter);
}

} // namespace engine::ads
