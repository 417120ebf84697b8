#pragma once

#include <vector>

#include "engine/analytics/AnalyticsService.h"

namespace engine::analytics {

// Keeps every event in memory, for tests: what was sent, and how much of it was flushed.
class MemoryAnalytics final : public AnalyticsService {
public:
    void sendCustomEvent(const std::string& name, const Parameters& parameters) override;
    void flush() override;

    // Every event sent, in order, flushed or not.
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    // How many of them a flush has handed over.
    std::size_t flushedCount() const { return flushed_; }
    int flushCalls() const { return flushCalls_; }
    void clear();

private:
    std::vector<AnalyticsEvent> events_;
    std::size_t flushed_ = 0;
    int flushCalls_ = 0;
};

} // namespace engine::analytics
