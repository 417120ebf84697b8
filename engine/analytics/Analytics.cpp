/*
 * Chooses the service that events go to: the first request creates a JSON-lines one in the storage
 * folder unless another was installed before.
 */
#include "engine/analytics/Analytics.h"

#include "engine/analytics/JsonLinesAnalytics.h"
#include "engine/storage/Storage.h"

namespace engine::analytics {

AnalyticsService& Analytics::service() {
    if (!service_)
        service_ = std::make_shared<JsonLinesAnalytics>(world().module<Storage>().folder());
    return *service_;
}

void Analytics::use(std::shared_ptr<AnalyticsService> service) {
    if (service) service_ = std::move(service);
}

MemoryAnalytics& Analytics::useMemory() {
    auto memory = std::make_shared<MemoryAnalytics>();
    // Reads service_ directly, so no file-backed service is created just for its settings.
    if (service_) memory->configure(service_->settings());
    MemoryAnalytics& ref = *memory;
    service_ = std::move(memory);
    return ref;
}

} // namespace engine::analytics
