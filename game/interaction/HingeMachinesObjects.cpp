/*
 * Moves an inverse kinematics target with the finger and turns the part itself toward a focus
 * point. A press claims the touch and records the offset that each drag step uses to place the
 * target. A release or a disable gives the claim back, and pressed_ ensures that a part which took
 * no claim does not release one.
 */
#include "game/interaction/HingeMachinesObjects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneContract.h"
#include "game/input/TouchClaim.h"

namespace park {

using engine::vec3;

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
// Of the remaining turn toward the focus, per second.
constexpr float kTurnRate = 10.0f;

} // namespace

void HingeMachinesObjects::onPress() {
    TouchClaim::claim();
    pressed_ = true;
    // Part minus target: a part at x 3 and a target at x 5 give -2, so a finger at x 3 puts the
    // target at 3 - (-2) = 5, where it already was.
    if (IK_CCD) offset = transform().position() - IK_CCD->position();
}

void HingeMachinesObjects::onDrag() {
    engine::Camera* cam = engine::Camera::main();
    if (!IK_CCD || !cam) return;
    curScreenPoint = vec3(engine::Input::pointerPosition(), 0.0f);
    const vec3 w = cam->screenToWorld(engine::vec2(curScreenPoint));
    curPosition = w - offset;
    IK_CCD->setPosition(curPosition);

    if (const engine::Transform* focus = focusPoint.get()) {
        const vec3 part = transform().position();
        const vec3 f = focus->position();
        const float a = std::atan2(f.y - part.y, f.x - part.x) * kDegreesPerRadian;
        const engine::quat target = engine::quatFromEuler(vec3(0.0f, 0.0f, a));
        // A long frame turns it the whole way, never past.
        const float step = std::clamp(kTurnRate * engine::Time::delta(), 0.0f, 1.0f);
        // A frame of 0.02 s turns the part by 10 * 0.02 = 0.2 of the remaining angle, so it slows
        // down as it nears the focus.
        transform().setRotation(glm::slerp(transform().rotation(), target, step));
    }
}

void HingeMachinesObjects::onRelease() {
    if (!pressed_) return;
    pressed_ = false;
    TouchClaim::release();
}

void HingeMachinesObjects::onDisable() {
    if (pressed_) onRelease();
}

void HingeMachinesObjects::contract(const HingeMachinesObjects& self, engine::SceneContract& need) {
    need.component<engine::Collider>("to be pressed");
    need.set(self.IK_CCD, "IK_CCD");
    need.mainCamera();
}

} // namespace park
