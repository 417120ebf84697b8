/*
 * Opens a cloth when the drop area on the same object reports it placed. onEnable and onStart both
 * try to subscribe and area_ records success, so that StartEffect is added once and onDisable can
 * take it off again.
 */
#include "game/characters/Unfolded.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneContract.h"
#include "game/characters/ClothAttacherObjects.h"
#include "game/interaction/PlacingObjectData.h"

namespace park {

void Unfolded::StartEffect(engine::Transform& parent1) {
    // The placed cloth is looked for as the point's first child only.
    auto* cloth = parent1.childCount() > 0
                      ? parent1.child(0)->object().getComponent<ClothAttacherObjects>()
                      : nullptr;
    if (!cloth) {
        // Only cloths hang here; anything else keeps its look.
        engine::log::error("Unfolded on \"{}\": no cloth on \"{}\" to open", object().path(),
                           parent1.object().path());
        return;
    }
    cloth->open();
}

void Unfolded::listen() {
    if (area_) return;
    if (auto* area = getComponent<PlacingObjectData>()) {
        area->OnObjectPlaced.add(this, &Unfolded::StartEffect);
        // Set only once an area is found, so that a failed try in onEnable leaves onStart free to
        // try again.
        area_ = area;
    }
}

void Unfolded::onEnable() {
    listen();
}

void Unfolded::onStart() {
    if (enabled()) listen();
}

void Unfolded::onDisable() {
    if (area_) area_->OnObjectPlaced.remove(this, &Unfolded::StartEffect);
    area_.reset();
}

void Unfolded::contract(const Unfolded&, engine::SceneContract& need) {
    need.component<PlacingObjectData>("the area its cloths hang on");
}

} // namespace park
