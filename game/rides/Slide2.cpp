/*
 * Passes a character placed on this object's drop area to the shared slide code, listening to the
 * area only while enabled. The area found on enabling is remembered, so that disabling
 * unsubscribes from that same one.
 */
#include "game/rides/Slide2.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneContract.h"
#include "game/rides/SlideDown.h"

namespace park {

void Slide2::onEnable() {
    area_ = getComponent<PlacingObjectData>();
    if (!area_) {
        engine::log::error("Slide2 on \"{}\": no PlacingObjectData to follow", object().path());
        return;
    }
    area_->OnObjectPlaced.add(this, &Slide2::OnSlide);
}

void Slide2::onDisable() {
    // The area may be missing, or gone before this component, so the reference is tested first.
    if (PlacingObjectData* a = area_.get()) a->OnObjectPlaced.remove(this, &Slide2::OnSlide);
    area_.reset();
}

void Slide2::OnSlide(engine::Transform& parent1) {
    // Down to the left, keeping the order it had on the slide.
    slide::down(parent1, {-3.8f, -3.0f, 0.0f}, false);
}

void Slide2::contract(const Slide2&, engine::SceneContract& need) {
    need.component<PlacingObjectData>("the top of the slide, where characters are seated");
}

} // namespace park
