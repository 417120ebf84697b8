#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace park {

// The restroom door: a press opens or closes it, and its tap area moves with the door leaf.
class RestRoomDoorControl : public engine::Behaviour {
    ENGINE_COMPONENT(RestRoomDoorControl, engine::Behaviour)

    engine::Ref<engine::SceneObject> openDoor;
    engine::Ref<engine::SceneObject> closeDoor;

    void onPress() override;

    static void contract(const RestRoomDoorControl& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("openDoor", &RestRoomDoorControl::openDoor);
        v("closeDoor", &RestRoomDoorControl::closeDoor);
    }

private:
    // Set while the door is closed.
    bool open = true;
    // Where the tap area sits while the door is closed, so that closing puts it back exactly.
    engine::vec2 closedOffset_{0.0f};
};

} // namespace park
