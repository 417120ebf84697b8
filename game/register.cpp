#include "game/register.h"

#include "engine/core/Statics.h"
#include "engine/scene/Registry.h"
#include "game/ads/CustumAnalytics.h"
#include "game/ads/GameAnalyticsScript.h"
#include "game/ads/GamePlayButtonStatus.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/ads/ReportEvents.h"
#include "game/ads/appopen.h"

namespace park {
namespace {

void registerAds() {
    engine::Registry::add<MobAdsNetwork>();
    engine::Registry::add<appopen>();
    engine::Registry::add<CustumAnalytics>();
    engine::Registry::add<GameAnalyticsScript>();
    engine::Registry::add<ReportEvents>();
    engine::Registry::add<GamePlayButtonStatus>();
    engine::statics::onReset("MobAdsNetwork", [] { MobAdsNetwork::instance.reset(); });
    engine::statics::onReset("appopen", [] { appopen::instance.reset(); });
}

} // namespace

void registerGame() {
    registerAds();
}

} // namespace park
