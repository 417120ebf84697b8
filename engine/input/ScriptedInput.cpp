/*
 * Holds scripted events until poll() hands them over in call order and empties the queue. The
 * helpers all go through push(), which also remembers each finger's position for a later lift or
 * cancel that gives none.
 */
#include "engine/input/ScriptedInput.h"

namespace engine {

void ScriptedInput::fingerDown(int fingerId, vec2 position) {
    push({InputEvent::Kind::FingerDown, fingerId, position});
}

void ScriptedInput::fingerMove(int fingerId, vec2 position) {
    push({InputEvent::Kind::FingerMove, fingerId, position});
}

void ScriptedInput::fingerUp(int fingerId, vec2 position) {
    push({InputEvent::Kind::FingerUp, fingerId, position});
}

void ScriptedInput::fingerUp(int fingerId) {
    fingerUp(fingerId, lastPosition(fingerId));
}

void ScriptedInput::fingerCancel(int fingerId) {
    push({InputEvent::Kind::FingerCancel, fingerId, lastPosition(fingerId)});
}

void ScriptedInput::backDown() {
    push({InputEvent::Kind::BackDown, 0, vec2(0.0f)});
}

void ScriptedInput::backUp() {
    push({InputEvent::Kind::BackUp, 0, vec2(0.0f)});
}

void ScriptedInput::push(const InputEvent& event) {
    // Back events carry finger id 0 as filler; storing their position would move finger 0 to the
    // origin.
    if (!event.isBackKey()) last_[event.fingerId] = event.position;
    queue_.push_back(event);
}

void ScriptedInput::poll(std::vector<InputEvent>& out) {
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

// A finger with no earlier event counts as being at the origin.
vec2 ScriptedInput::lastPosition(int fingerId) const {
    auto it = last_.find(fingerId);
    return it != last_.end() ? it->second : vec2(0.0f);
}

} // namespace engine
