#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneInstance.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace park {

// Slides the view of a wide scene left and right under one finger, within the background's
// width. Any component that handles a touch of its own claims it (TouchClaim sets `stop`): no
// pan begins while it is set, and a pan begun by that touch ends. Runs in the fixed physics
// step; a lifted finger ends the pan in whatever frame it is lifted.
class CameraController final : public engine::Behaviour,
                               public engine::SceneInstance<CameraController> {
    ENGINE_COMPONENT(CameraController, engine::Behaviour)

    static bool stop;

    bool isTouchEnabled = true;
    bool onTouchMove = false;

    // What it needs of its scene, for validate.
    static void contract(const CameraController& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("isTouchEnabled", &CameraController::isTouchEnabled);
        v("onTouchMove", &CameraController::onTouchMove);
    }

    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onUpdate() override;

    void OnTouchBegin(engine::vec3 mousePosition);
    void SetCameraRelatedSettings();
    // Ends the pan in progress and one about to begin: the touch is lifted, or it is
    // another component's.
    void endPan();

    float minimumX() const { return minimum_CameraX; }
    float maximumX() const { return maximum_CameraX; }

    static void resetStatics();

private:
    // False when the finger is still within the dead zone.
    bool panStep(engine::vec2 touch);

    engine::Ref<engine::Camera> myCamera;
    engine::Ref<engine::Transform> bgTransform;
    float minimum_CameraX = 0.0f;
    float maximum_CameraX = 0.0f;
    engine::vec3 TouchStartingPosition{0.0f};
    engine::vec3 currentTouchPosition{0.0f};
    engine::vec3 CameraStartingPostion{0.0f};
    int currentFingerID = 0;
    // A finger that began in a frame without a fixed step still begins a pan at the next step.
    std::uint64_t beganHandledFrame_ = 0;
    bool beganPending_ = false;
};

} // namespace park
