#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "engine/ads/AdTypes.h"

namespace engine::ads {

// The simulated full-screen ad on screen, if any: one at a time, shared by both simulated
// networks. In a window it is painted as a "test ad" layer with a close control (a rewarded ad
// counts down first, and the control appears when the count ends); headless it closes itself
// a set time after its close control would appear. Time is real time, so a paused game still
// sees its ad close.
class AdOverlay {
public:
    struct Settings {
        // How long a rewarded ad must be watched to earn its reward.
        float countdownSeconds = 5.0f;
        // Headless: the ad closes itself this long after its close control appears. None in
        // a window, where the player closes it.
        std::optional<float> autoCloseSeconds = 1.0f;
    };

    // What a painter needs.
    struct View {
        Network network = Network::Primary;
        AdKind kind = AdKind::Interstitial;
        std::string id;
        float secondsShown = 0.0f;
        float secondsLeft = 0.0f; // of the countdown; 0 when there is none or it is over
        bool closeAvailable = true;
    };

    // What a simulation hands over when it puts an ad up. The callbacks run on the thread
    // that advances or closes the overlay (the main thread), outside any lock.
    struct Showing {
        Network network = Network::Primary;
        AdKind kind = AdKind::Interstitial;
        std::string id;
        bool countdown = false; // a rewarded ad
        bool skip = false;      // the player leaves before the countdown ends
        std::function<void()> onEarned;
        std::function<void()> onClicked;
        std::function<void(bool earned)> onClosed;
    };

    using Token = std::uint64_t;

    // None when another ad is already up.
    std::optional<Token> begin(Showing showing);
    // Takes an ad off the screen without any callback (its ad was destroyed).
    void cancel(Token token);

    void advance(float realSeconds);
    // The close control. A rewarded ad closed before its countdown ends earns nothing.
    void close();
    void click();

    bool isShowing() const;
    std::optional<View> current() const;

    Settings settings() const;
    void setSettings(const Settings& settings);

private:
    struct Active {
        Token token = 0;
        Showing showing;
        float shown = 0.0f;
        bool earned = false;
    };

    float countdownLocked() const;
    // Ends the active ad; returns its close callback to run after unlocking.
    std::function<void()> finishLocked();

    mutable std::mutex mutex_;
    Settings settings_;
    std::optional<Active> active_;
    Token nextToken_ = 1;
};

} // namespace engine::ads
