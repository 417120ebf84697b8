/*
 * Turns one swipe into one throw. The press stores the pointer's world position and the time; the
 * release gives the ball a rigid body, works out a force from the swipe's length and duration, and
 * schedules the throw to be counted. That count goes to the static `Count::throwBall`, which the
 * stall's judge reads. Hitting a can afterwards only plays a sound.
 */
#include "game/minigames/balltoss/TestBallDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Soundsss.h"
#include "game/minigames/balltoss/Count.h"

namespace park {

namespace {

// The pointer in the world (x, y); none without a main camera.
bool pointerInWorld(engine::vec2& out) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    out = engine::vec2(cam->screenToWorld(engine::Input::pointerPosition()));
    return true;
}

bool finite(engine::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

} // namespace

// The direction runs from end to start and is negated, so the ball flies the way the finger went.
// A swipe from (0, 0) to (1, 2) in 0.5 s with factor 3 gives (6, 12); the same swipe in half the
// time gives twice the force.
engine::vec2 TestBallDrag::throwForce(engine::vec2 startPos, engine::vec2 endPos, float seconds,
                                      float throwForse) {
    // A swipe shorter than a frame (no time at all, or not a number) counts as one frame long,
    // so the division stays finite.
    const float interval = seconds > kShortestSwipe ? seconds : kShortestSwipe;
    const engine::vec2 direction = startPos - endPos;
    return -direction / interval * throwForse;
}

void TestBallDrag::onPress() {
    if (!dragEnable) return;
    if (engine::SceneObject* hint = world().find("CLICKFORBALL")) hint->setActive(false);
    // Without a main camera the swipe starts at the ball, and the release then reuses this start
    // as its end, which makes a throw of zero force.
    if (!pointerInWorld(startPos)) startPos = engine::vec2(transform().position());
    touchTimeStart = engine::Time::now();
}

void TestBallDrag::onRelease() {
    if (!dragEnable) return;
    // Cleared first, so each ball is thrown once: later presses and releases return at their first
    // line.
    dragEnable = false;
    // One authored by mistake is used rather than stacked with a second.
    engine::RigidBody* found = getComponent<engine::RigidBody>();
    // The body arrives only now, so physics does not move the ball while it waits to be thrown.
    engine::RigidBody& body = found ? *found : object().addComponent<engine::RigidBody>();
    body.setGravityScale(1.0f);
    if (!pointerInWorld(endPos)) endPos = startPos;
    touchTimefinish = engine::Time::now();
    timeInterval = static_cast<float>(touchTimefinish - touchTimeStart);
    direction = startPos - endPos;
    const engine::vec2 force = throwForce(startPos, endPos, timeInterval, throwForse);
    // The interval has a lower limit, but a pointer position that is not finite would still spoil
    // the force and, through it, the body.
    if (finite(force))
        body.addForce(force);
    else
        engine::log::error("TestBallDrag on \"{}\": a throw of no finite force is dropped",
                           object().path());
    // Counting waits so that the cans have time to fall; counted at release, a fourth throw would
    // end the game with cans still standing. A dropped force is counted too.
    callLater(&TestBallDrag::countThrow, kCountAfter);
}

void TestBallDrag::countThrow() {
    ++Count::throwBall;
}

void TestBallDrag::onCollisionBegin(engine::Collider& other) {
    // Names are compared with the judge's own list, so the sound and the win depend on the same
    // six objects.
    if (!Count::isCanName(other.object().name())) return;
    if (Soundsss* named = Soundsss::instance.get()) playEffect(named->sound4);
}

void TestBallDrag::contract(const TestBallDrag& self, engine::SceneContract& need) {
    need.component<engine::Collider>("a collider to be pressed on and to hit the cans");
    // This asks for the opposite of most contracts: a body present from the start would let the
    // ball move before its throw.
    need.require(!self.object().getComponent<engine::RigidBody>(),
                 "no rigid body before it is thrown (the throw adds one)");
    need.mainCamera();
    need.single<Soundsss>(); // its clip sound4 is the can's clank
    need.single<SoundManager>();
}

} // namespace park
