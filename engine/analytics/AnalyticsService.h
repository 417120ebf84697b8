#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace engine::analytics {

using Parameters = std::map<std::string, std::string>;

struct AnalyticsEvent {
    std::uint64_t frame = 0;
    std::string name;
    Parameters parameters;
};

struct AnalyticsSettings {
    // Whether the service starts by itself when the app starts.
    bool initializeOnStartup = true;
};

// Where the game's custom events go. Sending queues an event; flush hands the queue over at
// once. Sending never fails for the caller: a service logs its own troubles.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void sendCustomEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void flush() = 0;

    const AnalyticsSettings& settings() const { return settings_; }
    void configure(const AnalyticsSettings& settings) { settings_ = settings; }

protected:
    // The frame of the running world, stamped on every event (0 outside a world).
    static std::uint64_t currentFrame();

private:
    AnalyticsSettings settings_;
};

} // namespace engine::analytics
