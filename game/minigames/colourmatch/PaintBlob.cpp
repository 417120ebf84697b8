/*
 * Removes a blob by one of two timers: the long one set at creation, or the short one that
 * replaces it at the first contact.
 */
#include "game/minigames/colourmatch/PaintBlob.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneContract.h"

namespace park {

void PaintBlob::onCreate() {
    callLater(&PaintBlob::gone, kLifetime);
}

void PaintBlob::onCollisionBegin(engine::Collider&) {
    // Further contacts would otherwise restart the 0.3 s.
    if (sinking_) return;
    sinking_ = true;
    // Without this, a blob landing at 3.9 s would go after 0.1 s.
    cancelCall(&PaintBlob::gone);
    callLater(&PaintBlob::gone, kSinkSeconds);
}

void PaintBlob::gone() {
    world().destroy(object());
}

void PaintBlob::contract(const PaintBlob&, engine::SceneContract& need) {
    need.component<engine::RigidBody>("a body to fall by");
    need.component<engine::Collider>("a collider to land with");
}

} // namespace park
