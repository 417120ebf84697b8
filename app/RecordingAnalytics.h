#pragma once

#include <memory>
#include <vector>

#include "engine/analytics/AnalyticsService.h"

namespace park::app {

// Passes every event on to the real sink and keeps a copy for the trace and replays.
class RecordingAnalytics final : public engine::analytics::AnalyticsService {
public:
    explicit RecordingAnalytics(std::shared_ptr<engine::analytics::AnalyticsService> inner)
        : inner_(std::move(inner)) {}

    void sendCustomEvent(const std::string& name,
                         const engine::analytics::Parameters& parameters) override {
        events_.push_back({currentFrame(), name, parameters});
        inner_->sendCustomEvent(name, parameters);
    }
    void flush() override { inner_->flush(); }
    const std::vector<engine::analytics::AnalyticsEvent>& events() const { return events_; }

private:
    std::shared_ptr<engine::analytics::AnalyticsService> inner_;
    std::vector<engine::analytics::AnalyticsEvent> events_;
};

} // namespace park::app
