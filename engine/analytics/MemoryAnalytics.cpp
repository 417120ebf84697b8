/*
 * Appends events to a list that a flush leaves intact, noting only how many had been sent by then.
 */
#include "engine/analytics/MemoryAnalytics.h"

namespace engine::analytics {

void MemoryAnalytics::sendCustomEvent(const std::string& name, const Parameters& parameters) {
    events_.push_back(AnalyticsEvent{currentFrame(), name, parameters});
}

void MemoryAnalytics::flush() {
    ++flushCalls_;
    flushed_ = events_.size();
}

void MemoryAnalytics::clear() {
    events_.clear();
    flushed_ = 0;
    flushCalls_ = 0;
}

} // namespace engine::analytics
