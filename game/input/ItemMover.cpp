/*
 * Turns the pointer state of each frame into one step of a drag: a press picks the frontmost
 * draggable item, holding moves and scales it, and a release starts a routine that drops it after
 * a short wait. The item travels between these steps in the static selectedItem, which other code
 * can clear to take it out of the finger, so each step tests it again. A pick sets stop and the
 * end of the release routine clears it, which keeps a second pick out until the drop is complete.
 * The touch claim on the camera is taken and released at the same two places.
 */
#include "game/input/ItemMover.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/SoundManager.h"
#include "game/input/MainScript.h"
#include "game/input/TouchClaim.h"
#include "game/input/UiPointer.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"

namespace park {

using engine::vec2;
using engine::vec3;

engine::Ref<engine::SceneObject> ItemMover::selectedItem;
vec3 ItemMover::previousPosition{0.0f};

namespace {

constexpr float kPickRadius = 0.1f;
// Below this an item can never win the pick, whatever its drawing order.
constexpr int kLowestPickOrder = -100;
constexpr float kReleaseDelay = 0.1f;

void playFirstClip(engine::Animator& animator) {
    if (!animator.clips().empty()) animator.play(animator.clips().front());
}

} // namespace

void ItemMover::onCreate() {
    instance = this;
}

void ItemMover::onStart() {
    myCamera = engine::Camera::main();
    // A copy taken once, so a background height published later does not change this mover's drag
    // limits.
    screenMaxHeight = MainScript::maxHeightFromCenter;
}

void ItemMover::resetStatics() {
    resetInstance();
    selectedItem.reset();
    previousPosition = vec3(0.0f);
}

engine::Camera* ItemMover::camera() {
    // A generator may hand an item to the finger before this mover has started.
    if (!myCamera) myCamera = engine::Camera::main();
    return myCamera.get();
}

std::uint32_t ItemMover::interactableMask() const {
    std::uint32_t mask = 0;
    for (const std::string& name : interactableLayer)
        mask |= engine::Layers::mask(engine::Layers::index(name));
    return mask;
}

void ItemMover::onUpdate() {
    if (engine::Input::pointerPressed()) {
        // Only the press is filtered. Holds and releases of a press begun on the UI still reach
        // the methods below, which test selectedItem themselves.
        if (pointerClaimedByUi()) return;
        OnTouchBegin(vec3(engine::Input::pointerPosition(), 0.0f));
    } else if (engine::Input::pointerReleased()) {
        OnTouchEnded();
    } else if (engine::Input::pointerHeld()) {
        OnTouchMoved();
    }
}

void ItemMover::OnTouchBegin(vec3 mosPos) {
    engine::Camera* cam = camera();
    if (!cam) {
        engine::log::error("ItemMover on \"{}\": no main camera", object().path());
        return;
    }
    location = cam->screenToWorld(vec2(mosPos));
    location.z = 0.0f;
    if (stop) return;

    Interactable* chosen = nullptr;
    int best = kLowestPickOrder;
    for (engine::Collider* hit :
         engine::Physics::overlapCircle(vec2(location), kPickRadius, interactableMask())) {
        auto* item = hit->object().getComponent<Interactable>();
        if (!item || !item->isAllowToDrag) continue;
        const int order = item->GetHighestSortingOrder();
        // The comparison is strict, so among equal orders the first hit stays: hits of order 3, 7
        // and 7 pick the second one.
        if (order > best) {
            best = order;
            chosen = item;
        }
    }
    if (!chosen) return;

    playEffect(chosen->tappingSound);
    TouchClaim::claim();
    stop = true;

    engine::SceneObject& item = chosen->object();
    engine::Transform& t = item.transform();
    selectedItem = &item;
    // A landing still sliding or shrinking would fight the finger.
    chosen->stopLanding();
    // Detaching also frees the point the item stood on, because
    // FindNearestAvailableChildPointInArea judges a point by its child count.
    t.setParent(nullptr, true);
    t.setLocalRotation(chosen->originalRotation);
    previousPosition = t.position();
    chosen->StartAction();

    for (engine::Renderer* part : chosen->parts(true))
        part->setSortingLayer("Drag_Layer");

    const vec3 finger = cam->screenToWorld(engine::Input::pointerPosition());
    // The gap between item and finger is kept for the whole drag, so the item does not jump to the
    // finger. An item at x 2.0 under a finger at 1.8 gives 0.2, and a finger at 3.0 then puts it
    // at 3.2.
    offset = t.position() - vec3(finger.x, finger.y, 0.0f);

    if (chosen->isAllowToChangeAnimation)
        if (auto* animator = item.getComponent<engine::Animator>()) playFirstClip(*animator);
    chosen->StopLoopSound();

    if (engine::SceneObject* last = chosen->lastInteractedWithObject.get()) {
        // Without an animator on the place nothing is undone and the link stays.
        if (auto* animator = last->getComponent<engine::Animator>()) {
            playFirstClip(*animator);
            // Takes back what landOnPoint switched off when the place played the animation for
            // this item.
            if (auto* other = last->getComponent<Interactable>())
                other->isAllowToChangeAnimation = true;
            if (auto* area = last->getComponent<PlacingObjectData>()) area->StopLoopSound();
            chosen->lastInteractedWithObject.reset();
        }
    }
}

void ItemMover::OnTouchMoved() {
    engine::SceneObject* item = selectedItem.get();
    if (!item) return;
    engine::Camera* cam = camera();
    if (!cam) return;
    curScreenPoint = vec3(engine::Input::pointerPosition(), 0.0f);
    const vec3 finger = cam->screenToWorld(vec2(curScreenPoint));
    curPosition = vec3(finger.x, finger.y, 0.0f) + offset;
    const float cameraY = cam->transform().position().y;
    // The limits follow the camera: with the camera at y 1 and a half height of 5 the item stays
    // between -4 and 6.
    curPosition.y = std::clamp(curPosition.y, cameraY - screenMaxHeight, cameraY + screenMaxHeight);
    item->transform().setPosition(curPosition);
    // Comes after the move, because the scale is worked out from the position just set.
    ChangeMyScaleAccordingToWorld(item->transform());
}

void ItemMover::OnTouchEnded() {
    startRoutine(x());
}

engine::Routine ItemMover::x() {
    co_await engine::wait(kReleaseDelay);
    if (engine::Ref<engine::SceneObject> item = selectedItem) {
        // Cleared before the drop, so that handlers run by EndAction find nothing in the finger.
        // Those handlers may also destroy the item, which is why the handles are tested again
        // after the call.
        selectedItem.reset();
        if (engine::Ref<Interactable> dropped = item->getComponent<Interactable>()) {
            dropped->EndAction();
            if (dropped) dropped->InteractedWith();
        }
        // Drop areas carried inside the item take items again now that it has landed.
        if (item)
            for (PlacingObjectData* area : item->getComponentsInChildren<PlacingObjectData>(true))
                if (area->myCollider2D) area->myCollider2D->setEnabled(true);
    }
    // Reached with or without an item, so a release that dropped nothing still frees the camera
    // and the next pick.
    TouchClaim::release();
    stop = false;
}

void ItemMover::ChangeMyScaleAccordingToWorld(engine::Transform& objectToScale) const {
    const float y = objectToScale.position().y;
    // TopYLimit cancels out: t is y / BottomYLimit.
    float t = BottomYLimit != 0.0f ? ((TopYLimit + y) - TopYLimit) / BottomYLimit
                                   : (y < 0.0f ? 1.0f : 0.0f);
    t = std::clamp(t, 0.0f, 1.0f);
    // With the default limits y = -1 gives t = 0.5 and a scale of 0.4 + 0.6 * 0.5 = 0.7. At y 0
    // and above it is 0.4, at -2 and below 1.0.
    const float s = minScaling + (maxScaling - minScaling) * t;
    objectToScale.setLocalScale(vec3(s));
}

void ItemMover::contract(const ItemMover& self, engine::SceneContract& need) {
    (void)self;
    need.single<ItemMover>();
    need.mainCamera();
    // Drag limits and depth orders are measured against the dispatcher's background.
    need.single<MainScript>();
}

} // namespace park
