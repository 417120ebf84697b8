#include "game/rides/Slide.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneContract.h"
#include "game/rides/SlideDown.h"

namespace park {

void Slide::onEnable() {
    area_ = getComponent<PlacingObjectData>();
    if (!area_) {
        engine::log::error("Slide on \"{}\": no PlacingObjectData to follow", object().path());
        return;
    }
    area_->OnObjectPlaced.add(this, &Slide::OnSlide);
}

void Slide::onDisable() {
    if (PlacingObjectData* a = area_.get()) a->OnObjectPlaced.remove(this, &Slide::OnSlide);
    area_.reset();
}

void Slide::OnSlide(engine::Transform& parent1) {
    // Down to the right, ending in front of or behind others by the height it stops at.
    slide::down(parent1, {3.8f, -3.0f, 0.0f}, true);
}

void Slide::contract(const Slide&, engine::SceneContract& need) {
    need.component<PlacingObjectData>("the top of the slide, where characters are seated");
}

} // namespace park
