#pragma once

#include <memory>

#include "engine/analytics/AnalyticsService.h"
#include "engine/analytics/MemoryAnalytics.h"
#include "engine/core/World.h"

namespace engine::analytics {

// The world's analytics service: JSON lines in the data folder unless another is installed.
class Analytics final : public WorldModule {
public:
    explicit Analytics(World& world) : WorldModule(world) {}

    AnalyticsService& service();
    void use(std::shared_ptr<AnalyticsService> service);
    // Installs an in-memory service (keeping the settings of the one before) and returns it.
    MemoryAnalytics& useMemory();

private:
    std::shared_ptr<AnalyticsService> service_;
};

} // namespace engine::analytics
