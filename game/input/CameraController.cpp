#include "game/input/CameraController.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneContract.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/input/MainScript.h"
#include "game/input/UiPointer.h"

namespace park {

bool CameraController::stop = false;

void CameraController::resetStatics() {
    resetInstance();
    stop = false;
}

void CameraController::onCreate() {
    instance = engine::Ref<CameraController>(this);
    isTouchEnabled = true;
}

void CameraController::onStart() {
    myCamera = engine::Ref<engine::Camera>(engine::Camera::main());
    if (MainScript* main = MainScript::instance.get()) bgTransform = main->bgTransform;
    SetCameraRelatedSettings();
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
}

void CameraController::SetCameraRelatedSettings() {
    engine::Camera* cam = myCamera.get();
    engine::Transform* bg = bgTransform.get();
    if (!cam || !bg) return;
    const float w = cam->orthographicSize * static_cast<float>(engine::Screen::width()) /
                    static_cast<float>(engine::Screen::height());
    const float bx = bg->position().x;
    float sx = 0.0f;
    if (auto* r = bg->object().getComponent<engine::SpriteRenderer>()) sx = r->bounds().size().x;
    minimum_CameraX = bx - 0.5f * sx + w;
    maximum_CameraX = bx + 0.5f * sx - w;
    engine::Transform& ct = cam->transform();
    engine::vec3 p = ct.position();
    if (p.x > maximum_CameraX) {
        p.x = maximum_CameraX;
        ct.setPosition(p);
    }
}

void CameraController::OnTouchBegin(engine::vec3) {
    if (pointerClaimedByUi() || stop) return;
    engine::Camera* cam = myCamera.get();
    if (!cam) return;
    TouchStartingPosition = engine::vec3(engine::Input::pointerPosition(), 0.0f);
    CameraStartingPostion = cam->transform().position();
    onTouchMove = true;
}

void CameraController::endPan() {
    onTouchMove = false;
    beganPending_ = false;
}

void CameraController::onUpdate() {
    if (engine::Input::touchCount() != 1) return;
    const engine::TouchPhase phase = engine::Input::touch(0).phase;
    // Not for a touch claimed already: it may be claimed before or after this update.
    if (phase == engine::TouchPhase::Began && !stop && beganHandledFrame_ != engine::Time::frame())
        beganPending_ = true;
    // Lifted in a frame without a fixed step, or while the pan is paused: a pan left running
    // would move the view from its old start under the next finger that the pan refuses.
    if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) endPan();
}

void CameraController::onPhysicsStep() {
    if (stop || engine::Input::touchCount() != 1) {
        beganPending_ = false;
        return;
    }
    const engine::Touch t = engine::Input::touch(0);
    if (beganPending_ && t.phase != engine::TouchPhase::Began) {
        beganPending_ = false;
        if (t.down()) OnTouchBegin(engine::vec3(t.position, 0.0f));
    }
    switch (t.phase) {
    case engine::TouchPhase::Began:
        beganHandledFrame_ = engine::Time::frame();
        OnTouchBegin(engine::vec3(t.position, 0.0f));
        break;
    case engine::TouchPhase::Moved:
        if (!onTouchMove) break;
        if (t.fingerId == currentFingerID && !panStep(t.position)) break;
        currentFingerID = t.fingerId;
        break;
    case engine::TouchPhase::Ended:
        onTouchMove = false;
        break;
    default:
        break;
    }
}

bool CameraController::panStep(engine::vec2 touch) {
    engine::Camera* cam = myCamera.get();
    if (!cam) return true;
    currentTouchPosition = engine::vec3(touch, 0.0f);
    const float a = cam->screenToWorld(touch).x;
    const float b = cam->screenToWorld(engine::vec2(TouchStartingPosition)).x;
    // A dead zone, so that a finger resting on the glass does not jitter the view.
    if (std::abs(a - b) <= 0.1f) return false;
    float x = CameraStartingPostion.x - (a - b);
    // Below the minimum gives the minimum, else above the maximum the maximum: a background
    // narrower than the view pins the camera to the minimum's side for values below it.
    if (x < minimum_CameraX)
        x = minimum_CameraX;
    else if (x > maximum_CameraX)
        x = maximum_CameraX;
    engine::Transform& ct = cam->transform();
    ct.setPosition({x, ct.position().y, -10.0f});
    return true;
}

void CameraController::contract(const CameraController& self, engine::SceneContract& need) {
    (void)self;
    need.single<CameraController>();
    need.mainCamera();
    // The pan's limits come from the dispatcher's background.
    need.single<MainScript>();
}

} // namespace park
