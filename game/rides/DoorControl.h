#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace park {

// A building door that opens and closes on a press. In front of the pool party or the
// dress-up building the open door also shows an extra button.
class DoorControl : public engine::Behaviour {
    ENGINE_COMPONENT(DoorControl, engine::Behaviour)

    engine::Ref<engine::SceneObject> openDoor;
    engine::Ref<engine::SceneObject> closeDoor;
    engine::Ref<engine::SceneObject> upButton;
    // The next press opens the door.
    bool open = true;

    void onPress() override;

    static void contract(const DoorControl& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("openDoor", &DoorControl::openDoor);
        v("closeDoor", &DoorControl::closeDoor);
        v("upButton", &DoorControl::upButton);
        v("open", &DoorControl::open);
    }
};

} // namespace park
