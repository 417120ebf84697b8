#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"

namespace park {

// A drop area: a trigger with ordered placement points (its child transforms, one item per
// point) or, without points, a place items simply lie in. It decides the drawing order of what
// lands here, the landing sound and animation, whether a landed item vanishes and goes home,
// and it announces every completed landing on a point.
class PlacingObjectData : public engine::Behaviour {
    ENGINE_COMPONENT(PlacingObjectData, engine::Behaviour)

    // Handler shape of OnObjectPlaced: the point that received the item.
    using ObjectPlacedTo = void(engine::Transform& objectPlacingPoint);

    // An item placed on a point here shrinks away and goes back to its start place.
    bool isTouchedObjectReset = false;
    // Place at sortingOrderOfPlacingObject as authored instead of above a reference sprite.
    bool isManualMode = false;
    engine::Ref<engine::SpriteRenderer> objectForReference_SP;
    // Wins over objectForReference_SP when both are set.
    engine::Ref<engine::SpriteMesh> objectForReference_SMI;
    // The order given to the lowest part of an item placed here.
    int sortingOrderOfPlacingObject = 0;
    // Authored only: placing always uses "Default".
    std::string sortingLayerNameOfPlacingObject;
    // Rebuild arrayOfPoints from the children whenever the area is enabled.
    bool isAutoGet = false;
    // A point is taken while it has a child.
    std::vector<engine::Ref<engine::Transform>> arrayOfPoints;
    // The animation an item placed on a point here plays.
    std::string clipToPlay;
    std::vector<std::string> arrayOfObjectPlacedSounds;
    // The placed sound loops on this area's own source.
    bool isLoopType = false;
    float ClipVolume = 0.5f;

    engine::Event<engine::Transform&> OnObjectPlaced;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::Collider> myCollider2D;

    // The base order for an item placed now: one above the reference (the mesh winning), or
    // the authored order in manual mode or without a reference.
    int getSortingOrderToPlace();
    void PlayObjectPlacedEvent(engine::Transform& pointObject);
    void StopLoopSound();

    void onEnable() override;
    void onStart() override;

    // What it needs of its scene, for validate.
    static void contract(const PlacingObjectData& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        using engine::AssetKind;
        v("isTouchedObjectReset", &PlacingObjectData::isTouchedObjectReset);
        v("isManualMode", &PlacingObjectData::isManualMode);
        v("objectForReference_SP", &PlacingObjectData::objectForReference_SP);
        v("objectForReference_SMI", &PlacingObjectData::objectForReference_SMI);
        v("sortingOrderOfPlacingObject", &PlacingObjectData::sortingOrderOfPlacingObject,
          engine::ranges::sortingOrder);
        v("sortingLayerNameOfPlacingObject", &PlacingObjectData::sortingLayerNameOfPlacingObject);
        v("isAutoGet", &PlacingObjectData::isAutoGet);
        v("arrayOfPoints", &PlacingObjectData::arrayOfPoints);
        v("clipToPlay", &PlacingObjectData::clipToPlay, AssetKind::AnimationClip);
        v("arrayOfObjectPlacedSounds", &PlacingObjectData::arrayOfObjectPlacedSounds,
          AssetKind::AudioClip);
        v("isLoopType", &PlacingObjectData::isLoopType);
        v("ClipVolume", &PlacingObjectData::ClipVolume);
    }

private:
    void takeReferenceOrder();
};

} // namespace park
