#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace engine {

// What the game asks of the device: a buzz, a link opened, whether the network is reachable,
// the app's identifier, leaving the app. Headless nothing leaves the process; every call is
// recorded with the frame it came in, for tests and traces.
class Device final : public WorldModule {
public:
    static constexpr const char* kDefaultAppIdentifier = "com.example.parkplay";

    enum class Kind { Vibrate, OpenUrl, NetworkCheck, AppIdentifier, Quit };

    struct Call {
        Kind kind = Kind::Vibrate;
        std::string argument; // the link, the answer given, or empty
        std::uint64_t frame = 0;
    };

    explicit Device(World& world);

    void vibrate();
    // Links come from scene data, so only web and store links are opened; any other scheme is
    // refused with an error. False when refused.
    bool openUrl(std::string_view url);
    bool isNetworkReachable();
    std::string appIdentifier();
    // The run ends at the end of this frame: the app loop sees quitRequested() and calls
    // World::quit, so every onQuit hook runs.
    void requestQuit();

    // --- settings (from the command line) ---------------------------------------------------
    void setOffline(bool offline) { offline_ = offline; }
    void setAppIdentifier(std::string id) { appIdentifier_ = std::move(id); }
    // The platform's way of opening an accepted link; headless there is none.
    void setUrlOpener(std::function<void(const std::string&)> opener) {
        urlOpener_ = std::move(opener);
    }

    bool quitRequested() const { return quitRequested_; }
    const std::vector<Call>& calls() const { return calls_; }
    int count(Kind kind) const;
    void clearCalls() { calls_.clear(); }

    static const char* kindName(Kind kind);

private:
    void record(Kind kind, std::string argument);

    bool offline_ = false;
    bool quitRequested_ = false;
    std::string appIdentifier_ = kDefaultAppIdentifier;
    std::function<void(const std::string&)> urlOpener_;
    std::vector<Call> calls_;
};

} // namespace engine
