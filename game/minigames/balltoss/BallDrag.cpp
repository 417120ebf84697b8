/*
 * Moves a ball at the speed of the finger. Pressing records a starting point, each drag event
 * stores the change in pointer position as `force_`, and each physics step writes that to the body
 * as its velocity. Meeting the background trigger clears `dragEnable`, which ends dragging and
 * makes the next release apply the speed limit.
 */
#include "game/minigames/balltoss/BallDrag.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneContract.h"

namespace park {

engine::vec3 BallDrag::pointer() const {
    // At the ball's own screen depth, so that only x and y ever differ.
    return engine::vec3(engine::Input::pointerPosition(), gameObjectSreenPoint.z);
}

void BallDrag::onPress() {
    if (const engine::Camera* cam = engine::Camera::main()) {
        const engine::vec3 at = transform().position();
        // The depth must be stored before `pointer()` is called below, because `pointer()` uses it
        // as its z.
        gameObjectSreenPoint =
            engine::vec3(cam->worldToScreen(at), at.z - cam->transform().position().z);
    }
    mousePreviousLocation = pointer();
}

void BallDrag::onDrag() {
    if (!dragEnable) return;
    mouseCurLocation = pointer();
    // A pointer going from (100, 200) to (104, 197) gives (4, -3), used directly as the velocity.
    // The previous point then moves up, so the next event measures only its own change.
    force_ = mouseCurLocation - mousePreviousLocation;
    mousePreviousLocation = mouseCurLocation;
}

void BallDrag::onRelease() {
    if (dragEnable) return;
    engine::RigidBody* body = getComponent<engine::RigidBody>();
    if (!body) return;
    const engine::vec2 v = body->velocity();
    // The limit goes into `force_` because the physics step would overwrite a velocity set on the
    // body. At top speed 2, a velocity of (6, 8) has speed 10 and becomes (1.2, 1.6).
    const float speed = glm::length(v);
    // A ball at rest has no direction to keep (and a negative top speed would ask for one).
    if (speed > topSpeed && speed > 0.0f) force_ = engine::vec3(v / speed * topSpeed, 0.0f);
}

void BallDrag::onPhysicsStep() {
    if (engine::RigidBody* body = getComponent<engine::RigidBody>())
        body->setVelocity({force_.x, force_.y});
}

void BallDrag::onTriggerBegin(engine::Collider& other) {
    if (engine::RigidBody* body = getComponent<engine::RigidBody>()) body->setGravityScale(0.0f);
    // Other triggers only switch gravity off; this one also ends dragging, and nothing in this
    // class turns it back on.
    if (other.object().name() == "background") {
        dragEnable = false;
        engine::log::info("collide");
    }
}

void BallDrag::onTriggerEnd(engine::Collider&) {
    if (engine::RigidBody* body = getComponent<engine::RigidBody>()) body->setGravityScale(1.0f);
}

void BallDrag::contract(const BallDrag&, engine::SceneContract& need) {
    need.component<engine::Collider>("a collider to be pressed on");
    need.component<engine::RigidBody>("a rigid body, moved at the drag's speed");
    need.mainCamera();
}

} // namespace park
