/*
 * Hides the ad banner as its scene starts, and does nothing if the ads object is absent.
 */
#include "game/shell/SelectionScene.h"

#include "engine/scene/SceneContract.h"
#include "game/ads/MobAdsNetwork.h"

namespace park {

void SelectionScene::onStart() {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
}

void SelectionScene::contract(const SelectionScene&, engine::SceneContract& need) {
    need.single<MobAdsNetwork>();
}

} // namespace park
