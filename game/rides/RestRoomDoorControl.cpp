#include "game/rides/RestRoomDoorControl.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneContract.h"

namespace park {

namespace {

// How far the open leaf's tap area lies from the closed one's.
constexpr float kLeafShift = 1.24f;

void setShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (engine::SceneObject* obj = o.get()) obj->setActive(shown);
}

} // namespace

void RestRoomDoorControl::onPress() {
    open = !open;
    setShown(openDoor, !open);
    setShown(closeDoor, open);
    auto* box = getComponent<engine::BoxCollider>();
    if (!box) return;
    if (!open) {
        closedOffset_ = box->offset();
        box->setOffset(closedOffset_ + engine::vec2(kLeafShift, 0.0f));
    } else {
        // Not shifted back by subtraction: that can miss the start by a rounding step.
        box->setOffset(closedOffset_);
    }
}

void RestRoomDoorControl::contract(const RestRoomDoorControl& self, engine::SceneContract& need) {
    need.component<engine::BoxCollider>("the tap area that follows the door leaf");
    need.set(self.openDoor, "openDoor");
    need.set(self.closeDoor, "closeDoor");
}

} // namespace park
