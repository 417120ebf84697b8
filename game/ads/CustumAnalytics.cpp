/*
 * Reads the active scene's name at start and at quit, logs it and sends it as the text of an
 * analytics report.
 */
#include "game/ads/CustumAnalytics.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ads/AnalyticsVantor.h"

namespace park {

void CustumAnalytics::onStart() {
    const std::string scene = world().scene().name();
    engine::log::info("Analytics : Active Scene : {}", scene);
    AnalyticsVantor::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::SceneStart, scene);
    // Starting "DrawingScene" sends two reports: SceneStart with "DrawingScene", then
    // GameCompleted with "Playing Last Scene : DrawingScene".
    if (scene == "DrawingScene")
        AnalyticsVantor::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GameCompleted,
                                     "Playing Last Scene : " + scene);
}

void CustumAnalytics::onQuit() {
    const std::string scene = world().scene().name();
    engine::log::info("Analytics : Quit From Scene : {}", scene);
    AnalyticsVantor::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::QuitedGame, scene);
}

} // namespace park
