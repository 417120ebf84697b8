/*
 * Takes the frame from the current world's clock, checking first that one exists.
 */
#include "engine/analytics/AnalyticsService.h"

#include "engine/core/World.h"

namespace engine::analytics {

std::uint64_t AnalyticsService::currentFrame() {
    return World::exists() ? World::current().clock().frame : 0;
}

} // namespace engine::analytics
