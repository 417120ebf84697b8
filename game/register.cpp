#include "game/register.h"

#include "engine/core/Statics.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Registry.h"
#include "game/ads/CustumAnalytics.h"
#include "game/ads/GameAnalyticsScript.h"
#include "game/ads/GamePlayButtonStatus.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/ads/ReportEvents.h"
#include "game/ads/appopen.h"
#include "game/audio/AudioSounds.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Soundsss.h"
#include "game/input/CameraController.h"
#include "game/input/ItemMover.h"
#include "game/input/MainScript.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/LockerObject.h"
#include "game/interaction/ObjectGenerator.h"
#include "game/interaction/PlacingObjectData.h"
#include "game/interaction/PlacingObjectDataEventHandler.h"
#include "game/interaction/StateChangerObject.h"
#include "game/interaction/SwitcherObject.h"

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

namespace {

template <class T>
void withStatics() {
    engine::Registry::add<T>();
    engine::statics::onReset(std::string(T::typeName()), &T::resetStatics);
}

} // namespace

void registerGame() {
    engine::SortingLayers::define({"Default", "Character_Layer", "Drag_Layer"});
    // Input and camera.
    withStatics<MainScript>();
    withStatics<ItemMover>();
    withStatics<CameraController>();

    // Interactive objects.
    engine::Registry::add<Interactable>();
    engine::Registry::add<PlacingObjectData>();
    engine::Registry::add<PlacingObjectDataEventHandler>();
    engine::Registry::add<LockerObject>();
    engine::Registry::add<StateChangerObject>();
    engine::Registry::add<SwitcherObject>();
    engine::Registry::add<ObjectGenerator>();

    // Audio.
    withStatics<SoundManager>();
    withStatics<Soundsss>();
    withStatics<AudioSounds>();

    // Ads and analytics.
    registerAds();
}

} // namespace park
