/*
 * Adds the components of this folder to the engine's registry from a single function, one call per
 * type, so a new component type needs both an include and a line here.
 */
#include "game/register.h"
#include "engine/core/Registry.h"
#include "game/ads/CustumAnalytics.h"
#include "game/ads/GameAnalyticsScript.h"
#include "game/ads/GamePlayButtonStatus.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/ads/ReportEvents.h"
#include "game/ads/appopen.h"

namespace park {

void registerAds() {
    using engine::Registry;
    Registry::add<MobAdsNetwork>();
    Registry::add<appopen>();
    Registry::add<CustumAnalytics>();
    Registry::add<GameAnalyticsScript>();
    Registry::add<ReportEvents>();
    Registry::add<GamePlayButtonStatus>();
}

} // namespace park
