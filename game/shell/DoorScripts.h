#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"

namespace park {

// A door to another scene. A tap on the closed door opens it and shows the way-through button;
// a tap on the open door closes it. The button saves the scene and, a second later, opens the
// door's scene directly.
class DoorScripts : public engine::Behaviour {
    ENGINE_COMPONENT(DoorScripts, engine::Behaviour)

    // The open door's two tap areas; the first one's object is the open door's picture.
    std::vector<engine::Ref<engine::BoxCollider>> openDoor;
    // Its object is the closed door's picture.
    engine::Ref<engine::BoxCollider> closeDoor;
    engine::Ref<engine::ui::Button> nextButton;
    std::string nextSceneName;
    std::string openingSound;
    std::string closingSound;

    bool isClosed() const;
    void lockTheDoor();
    void openTheDoor();
    void GoToNextScene();

    void OnTouchBegin(engine::vec3 mousePosition);

    void onEnable() override;
    void onDisable() override;
    void onStart() override;

    static void contract(const DoorScripts& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        using engine::AssetKind;
        v("openDoor", &DoorScripts::openDoor);
        v("closeDoor", &DoorScripts::closeDoor);
        v("nextButton", &DoorScripts::nextButton);
        v("nextSceneName", &DoorScripts::nextSceneName);
        v("openingSound", &DoorScripts::openingSound, AssetKind::AudioClip);
        v("closingSound", &DoorScripts::closingSound, AssetKind::AudioClip);
    }

private:
    engine::Routine goToNext();

    bool stop = false;
};

} // namespace park
