#pragma once

#include "engine/core/Component.h"

namespace park {

// The scene's camera pan. Every component that handles a touch of its own sets `stop` while it
// does, so that the view holds still under the player's finger.
class CameraController : public engine::Behaviour {
    ENGINE_COMPONENT(CameraController, engine::Behaviour)

    static engine::Ref<CameraController> instance;
    // While set, no pan begins and a running one does not move the view.
    static bool stop;

    bool isTouchEnabled = true;
    // A pan is in progress; the character panel ends it by clearing this.
    bool onTouchMove = false;

    void onCreate() override;

    static void resetStatics();

    template <class V>
    static void describe(V& v) {
        v("isTouchEnabled", &CameraController::isTouchEnabled);
    }
};

} // namespace park
