/*
 * Turns raw finger and back-key events into per-frame state, then into hook calls on scene
 * objects. readInput() ages the previous touches, applies waiting events before newly polled ones
 * and derives the pointer from the result. pointerHooks() relies on those pointer flags, so it has
 * to run after readInput() in the same frame. An event that would hide a phase game code has not
 * yet seen goes back to waiting_ for the next frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/input/PointerPick.h"

namespace engine {

Input::Input(World& world) : WorldModule(world) {
}
Input::~Input() = default;

// ---- game code's view ---------------------------------------------------------------------

Input& Input::current() {
    return World::current().module<Input>();
}

int Input::touchCount() {
    return static_cast<int>(current().touches_.size());
}

Touch Input::touch(int index) {
    const auto& list = current().touches_;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        log::error("Input::touch({}) is out of range: {} touches this frame", index, list.size());
        return Touch{};
    }
    return list[static_cast<std::size_t>(index)];
}

bool Input::pointerPressed() {
    return current().pointer_.pressed;
}
bool Input::pointerHeld() {
    return current().pointer_.held;
}
bool Input::pointerReleased() {
    return current().pointer_.released;
}
vec2 Input::pointerPosition() {
    return current().pointer_.position;
}
bool Input::backDown() {
    return current().backDown_;
}
bool Input::backHeld() {
    return current().backHeld_;
}

const Touch* Input::findTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

Touch* Input::find(int fingerId) {
    // Casting const away is sound because this object is not const here, so neither are its
    // touches.
    return const_cast<Touch*>(std::as_const(*this).findTouch(fingerId));
}

// ---- phase 1: reading the source ------------------------------------------------------------

void Input::readInput() {
    // Lifted touches have had their one frame. They must go before events are applied, or a new
    // down of the same finger would be made to wait again.
    std::erase_if(touches_, [](const Touch& t) { return !t.down(); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = vec2(0.0f);
    }
    // Frees the pointer once its finger's touch is gone. Another finger already resting on the
    // screen does not take over, since updatePointer() accepts only a touch that has just begun.
    if (!findTouch(pointer_.finger)) pointer_.finger = -1;
    backDown_ = false;

    events_.clear();
    // The swap leaves waiting_ empty, so the loop can refill it while walking events_. Older
    // events stay in front because poll() appends.
    events_.swap(waiting_);
    if (source_) source_->poll(events_);

    // Once one event of a finger (or of the back key) waits, the later ones wait behind it.
    std::vector<int> waitingFingers;
    bool backWaits = false;
    for (const InputEvent& e : events_) {
        if (e.isBackKey()) {
            if (backWaits || applyBack(e) == Applied::Wait) {
                backWaits = true;
                waiting_.push_back(e);
            }
            continue;
        }
        const bool blocked = std::find(waitingFingers.begin(), waitingFingers.end(), e.fingerId) !=
                             waitingFingers.end();
        if (blocked || applyFinger(e) == Applied::Wait) {
            if (!blocked) waitingFingers.push_back(e.fingerId);
            waiting_.push_back(e);
        }
    }
    updatePointer();
}

// Applies one event or asks for it to wait. For down, up, down of one finger in a single batch,
// frame 1 shows Began and both later events wait; frame 2 shows Ended and the second down waits
// again; frame 3 shows the new Began.
Input::Applied Input::applyFinger(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    Touch* t = find(e.fingerId);
    if (e.kind == Kind::FingerDown) {
        // The same finger lifted earlier in this batch: its Ended must be seen first.
        if (t && !t->down()) return Applied::Wait;
        if (!t) {
            touches_.push_back(Touch{e.fingerId, e.position, vec2(0.0f), TouchPhase::Began});
            return Applied::Done;
        }
        // A second down without an up reads as a move.
    }
    if (!t || !t->down()) return Applied::Done; // nothing to move or lift: a stray event
    const bool lifts = e.kind == Kind::FingerUp || e.kind == Kind::FingerCancel;
    // A move in the frame of the press only shifts the position: down at x 10 and a move to x 14
    // show as Began at 14 with zero delta.
    if (t->phase == TouchPhase::Began) {
        if (lifts) return Applied::Wait;
        t->position = e.position;
        return Applied::Done;
    }
    // Moves within a frame add up, so going from x 10 to 13 to 18 gives a delta of 8. Going out
    // and back leaves Moved with a zero delta.
    if (e.position != t->position) {
        t->delta += e.position - t->position;
        t->position = e.position;
        t->phase = TouchPhase::Moved;
    }
    // Set last so that the lift overrides Moved, while the delta of the final movement is kept.
    if (lifts) t->phase = e.kind == Kind::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
    return Applied::Done;
}

Input::Applied Input::applyBack(const InputEvent& e) {
    if (e.kind == InputEvent::Kind::BackDown) {
        // A repeated down while the key is held does not count as a new press.
        if (!backHeld_) backDown_ = true;
        backHeld_ = true;
        return Applied::Done;
    }
    // Pressed and released between two frames: held for one frame, released in the next.
    if (backDown_) return Applied::Wait;
    backHeld_ = false;
    return Applied::Done;
}

void Input::updatePointer() {
    Pointer& p = pointer_;
    p.pressed = p.held = p.released = p.canceled = false;
    // Touches are listed in the order they went down, so of two fingers landing in one frame the
    // earlier becomes primary.
    if (p.finger < 0)
        for (const Touch& t : touches_)
            if (t.phase == TouchPhase::Began) {
                p.finger = t.fingerId;
                break;
            }
    // Without a primary finger the id is -1, which no touch has as ids start at zero; the flags
    // stay clear and the position keeps its last value.
    const Touch* t = findTouch(p.finger);
    if (!t) return;
    p.position = t->position;
    p.pressed = t->phase == TouchPhase::Began;
    p.held = t->down();
    p.released = !t->down();
    p.canceled = t->phase == TouchPhase::Canceled;
}

// ---- phase 5: collider pointer hooks --------------------------------------------------------

Component* Input::pick(vec2 screenPixel) const {
    if (!targets_ || !screenToWorld_) return nullptr;
    const vec3 w = screenToWorld_(screenPixel);
    return PointerPick::topmost(targets_(vec2(w.x, w.y)));
}

void Input::pointerHooks() {
    if (pointer_.pressed) {
        Component* hit = pick(pointer_.position);
        // A press on empty space stores an empty reference, so the drag and release that follow
        // call nothing.
        pressed_ = hit ? Ref<SceneObject>(hit->object()) : Ref<SceneObject>();
        if (SceneObject* o = pressed_.get()) callOnObject(*o, "onPress", &Component::onPress);
        return;
    }
    if (!pressed_) return;
    if (pointer_.held) {
        // Runs in every held frame after the press, even when the finger has not moved.
        callOnObject(*pressed_, "onDrag", &Component::onDrag);
        return;
    }
    if (!pointer_.released) return;
    // Emptied before the hooks run, so pressedObject() already gives none inside onClick and
    // onRelease.
    const Ref<SceneObject> target = std::exchange(pressed_, Ref<SceneObject>());
    // onClick comes first so that it still sees what a drag left before onRelease clears it.
    if (!pointer_.canceled) {
        // A click needs the release to land on the pressed object again. Objects are compared, not
        // colliders, so sliding between two colliders of one object still clicks.
        Component* over = pick(pointer_.position);
        if (over && &over->object() == target.get())
            callOnObject(*target, "onClick", &Component::onClick);
    }
    // Fetched again because onClick may have destroyed the object. A pointer that slid off or was
    // cancelled still gets its onRelease.
    if (SceneObject* o = target.get()) callOnObject(*o, "onRelease", &Component::onRelease);
}

void Input::callOnObject(SceneObject& object, const char* hook, void (Component::*method)()) {
    // A hook may add, remove or destroy components; call those there at the start that are
    // still live when their turn comes.
    std::vector<Ref<Component>> targets;
    targets.reserve(object.components().size());
    for (const auto& c : object.components())
        targets.emplace_back(c.get());
    for (const auto& r : targets) {
        Component* c = r.get();
        if (!c || !c->isLive()) continue;
        world().invoke(*c, hook, [&] { (c->*method)(); });
    }
}

} // namespace engine
