/*
 * Opens and closes a container, and with it locks or frees the items in its drop areas. A tap or a
 * call of CurrentState sets the state and runs OpenTheLocker or CloseTheLocker, which either turn
 * the object about y or swap two pictures. Closing locks the contents at once, while opening frees
 * them when the turn ends or after a short delay. Both go through setContentsUsable, which walks
 * the listed areas. The stop flag keeps further taps from reversing a turn that a tap began.
 */
#include "game/interaction/LockerObject.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/SoundManager.h"
#include "game/input/MainScript.h"
#include "game/input/TouchClaim.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"

namespace park {

namespace {

constexpr float kTurnSeconds = 1.0f;
constexpr float kUnlockAfterOpening = 0.2f;
// Long enough for a restored scene to have put its items back into the areas.
constexpr float kSettleAfterStart = 2.0f;

void setAllowToDrag(engine::Transform& holder, bool usable) {
    if (auto* item = holder.object().getComponent<Interactable>()) item->isAllowToDrag = usable;
}

} // namespace

void LockerObject::onEnable() {
    if (!isWorkingIndependently) return;
    MainScript::OnMouseDown.add(this, &LockerObject::OnTouchBegin);
    MainScript::OnMouseEnded.add(this, &LockerObject::OnTouchEnded);
}

void LockerObject::onDisable() {
    // The handlers were added under the same flag, so it has to keep its value while the component
    // is enabled.
    if (!isWorkingIndependently) return;
    MainScript::OnMouseDown.remove(this, &LockerObject::OnTouchBegin);
    MainScript::OnMouseEnded.remove(this, &LockerObject::OnTouchEnded);
}

// An unset picture gives default bounds quietly; one that lacks the component chosen by
// isColliderBased gives the same, but is reported.
engine::Bounds LockerObject::boundsOf(const engine::Ref<engine::SceneObject>& image) const {
    if (!image) return {};
    if (isColliderBased) {
        if (const auto* collider = image->getComponent<engine::Collider>()) {
            const engine::Bounds2D b = collider->bounds();
            return engine::Bounds::fromMinMax(engine::vec3(b.min(), 0.0f),
                                              engine::vec3(b.max(), 0.0f));
        }
    } else if (const auto* sprite = image->getComponent<engine::SpriteRenderer>()) {
        return sprite->bounds();
    }
    engine::log::error("LockerObject on \"{}\": \"{}\" has no {} for its bounds", object().path(),
                       image->path(), isColliderBased ? "collider" : "sprite renderer");
    return {};
}

void LockerObject::onStart() {
    defaultRotationY = transform().eulerAngles().y;
    callLater(&LockerObject::settleContents, kSettleAfterStart);
    // The bounds are taken once, before CloseTheLocker hides the open picture, and do not follow a
    // picture that moves later.
    if (!isAngleBased) {
        openStateBound = boundsOf(OpenStateImage);
        closeStateBound = boundsOf(CloseStateImage);
    }
    currentState = lockerState::close;
    // The start runs the whole closing path, so that the contents and the pictures or angle match
    // the closed state however the scene was saved.
    CloseTheLocker();
}

// Unlike a tap, this does not look at stop: on an angle-based locker it may cut a running turn
// short, and the new turn replaces it. Setting the present state again repeats its whole path.
void LockerObject::CurrentState(lockerState value) {
    currentState = value;
    if (value == lockerState::close)
        CloseTheLocker();
    else
        OpenTheLocker();
}

void LockerObject::toggle() {
    if (currentState == lockerState::close) {
        currentState = lockerState::open;
        OpenTheLocker();
    } else {
        currentState = lockerState::close;
        CloseTheLocker();
    }
}

void LockerObject::OnTouchBegin(engine::vec3 mousePosition) {
    if (isAngleBased) {
        // With doRayCast a turning locker takes only taps on itself, so that in a wide scene a
        // tap elsewhere (a pan, a pick-up) leaves it alone; without it, every tap turns it.
        if (doRayCast && !tapHitsSelf(mousePosition)) return;
        // Claimed before stop is checked, so a tap during a turn is still taken by the locker
        // although it changes nothing.
        TouchClaim::claim();
        if (stop) return;
        stop = true;
        toggle();
        return;
    }
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::vec3 w = cam->screenToWorld(engine::vec2(mousePosition));
    const engine::Collider* hit = engine::Physics::overlapPoint(engine::vec2(w));
    // Only the picture now showing can be tapped. With doRayCast the tap must hit that picture's
    // own collider; without it, a tap inside the stored bounds is enough as well.
    const bool closed = currentState == lockerState::close;
    const engine::SceneObject* shown = (closed ? CloseStateImage : OpenStateImage).get();
    const engine::Bounds& bounds = closed ? closeStateBound : openStateBound;
    // Seen from the camera, so that a picture away from z = 0 still takes taps.
    const bool counts = (!doRayCast && bounds.contains2D(engine::vec2(w))) ||
                        (hit && shown && &hit->object() == shown);
    if (!counts) return;
    TouchClaim::claim();
    toggle();
}

bool LockerObject::tapHitsSelf(engine::vec3 mousePosition) const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    const engine::vec3 w = cam->screenToWorld(engine::vec2(mousePosition));
    // Every collider under the point is tried, so one lying over the door does not hide it from
    // the tap.
    for (engine::Collider* hit : engine::Physics::overlapPointAll(engine::vec2(w)))
        if (hit->transform().isChildOf(transform())) return true;
    return false;
}

void LockerObject::turnTo(float angleY, bool unlockWhenDone) {
    // A turn replaces the one in progress, so that an opening cut short never unlocks a
    // closed locker when it would have ended.
    turn_.kill();
    const engine::vec3 e = transform().eulerAngles();
    // The completion checks this reference first, so a turn that outlives its locker does nothing.
    engine::Ref<LockerObject> self = this;
    turn_ = engine::tween::localRotate(transform(), engine::vec3(e.x, angleY, e.z), kTurnSeconds)
                .onComplete([self, unlockWhenDone] {
                    if (!self) return;
                    if (unlockWhenDone) self->UnlockObjects();
                    self->stop = false;
                });
}

void LockerObject::OpenTheLocker() {
    playEffect(openingSound);
    if (isAngleBased) {
        turnTo(rotationAngleY, true);
        return;
    }
    if (CloseStateImage) CloseStateImage->setActive(false);
    if (OpenStateImage) OpenStateImage->setActive(true);
    // The pictures swap at once, so no turn is there to free the contents; a timed call does it,
    // which CloseTheLocker can still cancel.
    callLater(&LockerObject::UnlockObjects, kUnlockAfterOpening);
}

void LockerObject::CloseTheLocker() {
    playEffect(closingSound);
    // An unlock still waiting from an opening would free the contents of a closed locker.
    cancelCall(&LockerObject::UnlockObjects);
    LockObjects();
    if (isAngleBased) {
        turnTo(defaultRotationY, false);
        return;
    }
    if (OpenStateImage) OpenStateImage->setActive(false);
    if (CloseStateImage) CloseStateImage->setActive(true);
}

void LockerObject::settleContents() {
    if (currentState == lockerState::close)
        LockObjects();
    else if (!stop && !isCallPending(&LockerObject::UnlockObjects))
        UnlockObjects();
}

void LockerObject::LockObjects() {
    setContentsUsable(false);
}

void LockerObject::UnlockObjects() {
    setContentsUsable(true);
}

void LockerObject::setContentsUsable(bool usable) {
    for (const auto& ref : arrayOfAreaUnderConsidration) {
        engine::Collider* c = ref.get();
        if (!c) continue;
        engine::Transform& holder = c->transform();
        const auto* area = c->getComponent<PlacingObjectData>();
        // Items sit one level deeper in an area with points than in one without, so the two are
        // walked differently. With 4 points listed but only 3 children, n is 3 and children 0 to 2
        // are visited; an empty point is skipped.
        if (area && !area->arrayOfPoints.empty()) {
            // The points are the area's children in point order; an item sits first on its point.
            const int n =
                std::min(static_cast<int>(area->arrayOfPoints.size()), holder.childCount());
            for (int k = 0; k < n; ++k) {
                engine::Transform* point = holder.child(k);
                if (point->childCount() > 0) setAllowToDrag(*point->child(0), usable);
            }
        } else {
            for (int k = 0; k < holder.childCount(); ++k)
                setAllowToDrag(*holder.child(k), usable);
        }
    }
    for (const auto& ref : arrayOfAreaUnderConsidration) {
        engine::Collider* c = ref.get();
        if (!c) continue;
        // The areas follow their contents: closing turns their colliders off and, with
        // isToHideAlsoWhenClosed, makes the whole object inactive, items included.
        c->setEnabled(usable);
        if (isToHideAlsoWhenClosed) c->object().setActive(usable);
    }
}

// The needs follow the paths the settings select: the camera only for a locker that takes taps
// itself, the pictures only for one that does not turn. Areas are split as in setContentsUsable,
// where a point without a matching child would go unvisited, and unset areas are skipped here as
// they are there.
void LockerObject::contract(const LockerObject& self, engine::SceneContract& need) {
    if (self.isWorkingIndependently) need.mainCamera();
    if (self.isAngleBased) {
        if (self.doRayCast)
            need.componentBelow<engine::Collider>(self.object(), "its door, which takes the taps");
    } else {
        for (const auto* image : {&self.OpenStateImage, &self.CloseStateImage}) {
            const char* setting =
                image == &self.OpenStateImage ? "OpenStateImage" : "CloseStateImage";
            if (const engine::SceneObject* o = need.set(*image, setting)) {
                if (self.isColliderBased)
                    need.component<engine::Collider>(*o, "the picture's bounds");
                else
                    need.component<engine::SpriteRenderer>(*o, "the picture's bounds");
            }
        }
    }
    for (const auto& area : self.arrayOfAreaUnderConsidration) {
        const engine::Collider* c = area.get();
        if (!c) continue;
        const auto* placing = c->getComponent<PlacingObjectData>();
        if (placing && !placing->arrayOfPoints.empty()) {
            need.children(c->object(), static_cast<int>(placing->arrayOfPoints.size()),
                          "the points of its drop area, in point order");
            continue;
        }
        // An area without points holds its items as its direct children.
        const engine::Transform& holder = c->transform();
        for (int k = 0; k < holder.childCount(); ++k)
            need.component<Interactable>(holder.child(k)->object(), "an item of a locked area");
    }
}

} // namespace park
