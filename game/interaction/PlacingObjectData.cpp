/*
 * Supplies a drop area's points, drawing order and looping sound source, and passes on the news of
 * a placement. Points and a first order are taken on enable, the collider and the sound source at
 * start. The order is worked out again on each query unless manual mode keeps the authored number.
 */
#include "game/interaction/PlacingObjectData.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/SourceControl.h"

namespace park {

void PlacingObjectData::onEnable() {
    if (isAutoGet) {
        // Without this, enabling the area again would append the same children: three points would
        // become six.
        arrayOfPoints.clear();
        engine::Transform& t = transform();
        for (int i = 0; i < t.childCount(); ++i)
            arrayOfPoints.emplace_back(t.child(i));
    }
    if (!isManualMode) takeReferenceOrder();
}

void PlacingObjectData::onStart() {
    if (auto* collider = getComponent<engine::Collider>()) {
        myCollider2D = collider;
        // Items pass through areas; nothing pushes them.
        collider->setTrigger(true);
    }
    if (isLoopType) myAudioSource = &addLoopingSource(object(), ClipVolume);
}

// The second check overwrites the first: a sprite at 4 and a mesh at 9 store 5, then 10. With
// neither set the field keeps its value.
void PlacingObjectData::takeReferenceOrder() {
    if (objectForReference_SP)
        sortingOrderOfPlacingObject = engine::addClamped(objectForReference_SP->sortingOrder(), 1);
    if (objectForReference_SMI)
        sortingOrderOfPlacingObject = engine::addClamped(objectForReference_SMI->sortingOrder(), 1);
}

int PlacingObjectData::getSortingOrderToPlace() {
    // Taken at each landing: a reference that re-sorts (a ride seat, a hand) hands out its
    // current order.
    if (!isManualMode) takeReferenceOrder();
    return sortingOrderOfPlacingObject;
}

void PlacingObjectData::PlayObjectPlacedEvent(engine::Transform& pointObject) {
    OnObjectPlaced.raise(pointObject);
}

void PlacingObjectData::StopLoopSound() {
    stopAndClear(myAudioSource.get());
}

void PlacingObjectData::contract(const PlacingObjectData& self, engine::SceneContract& need) {
    (void)self;
    need.component<engine::Collider>("the area items are dropped on");
}

} // namespace park
