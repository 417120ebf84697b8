/*
 * Turns SDL mouse, touch and key events into a queue of input events. handle converts positions
 * through the game view, drops what does not fit the current down state and queues the rest; poll
 * then hands the queue over in arrival order. Between calls a touch has its number in fingers_ and
 * its last position in fingerLast_, or is in neither, and cancelAll ends whatever is still down.
 */
#include "engine/platform/sdl/SdlInputSource.h"

#include <SDL.h>

namespace engine::sdl {

void SdlInputSource::push(InputEvent::Kind kind, int finger, vec2 position) {
    InputEvent e;
    e.kind = kind;
    e.fingerId = finger;
    e.position = position;
    queue_.push_back(e);
}

// The search for a free number goes over fingerLast_, so handle has to store a position there
// right after a new number is given. With 1 and 2 down and 1 lifted, the next touch gets 1 again.
// Without `allocate` an unknown touch gives -1 and changes nothing.
int SdlInputSource::fingerFor(std::int64_t touchFinger, bool allocate) {
    if (auto it = fingers_.find(touchFinger); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    int id = 1;
    while (fingerLast_.contains(id))
        ++id;
    fingers_[touchFinger] = id;
    return id;
}

bool SdlInputSource::handle(const SDL_Event& event, const GameView& view) {
    using K = InputEvent::Kind;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& b = event.button;
        if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return true;
        const vec2 p = view.windowToScreen({static_cast<float>(b.x), static_cast<float>(b.y)});
        // A down counts only while the button is up, and an up only while it is down. The real
        // release after cancelAll is therefore dropped, the finger having ended already.
        if (event.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
            mouseDown_ = true;
            push(K::FingerDown, 0, p);
        } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
            mouseDown_ = false;
            push(K::FingerUp, 0, p);
        }
        mouseLast_ = p;
        return true;
    }
    case SDL_MOUSEMOTION: {
        const SDL_MouseMotionEvent& m = event.motion;
        if (m.which == SDL_TOUCH_MOUSEID || !mouseDown_) return true;
        mouseLast_ = view.windowToScreen({static_cast<float>(m.x), static_cast<float>(m.y)});
        push(K::FingerMove, 0, mouseLast_);
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& t = event.tfinger;
        const vec2 p = view.normalizedToScreen({t.x, t.y});
        const int id = fingerFor(t.fingerId, event.type == SDL_FINGERDOWN);
        if (id < 0) return true; // a finger that went down before we looked
        if (event.type == SDL_FINGERDOWN) {
            if (fingerLast_.contains(id)) return true; // a repeated down
            push(K::FingerDown, id, p);
            fingerLast_[id] = p;
        } else if (event.type == SDL_FINGERMOTION) {
            push(K::FingerMove, id, p);
            fingerLast_[id] = p;
        } else {
            // Erasing both entries frees the number for the next touch.
            push(K::FingerUp, id, p);
            fingers_.erase(t.fingerId);
            fingerLast_.erase(id);
        }
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDL_Scancode code = event.key.keysym.scancode;
        if (code != SDL_SCANCODE_ESCAPE && code != SDL_SCANCODE_AC_BACK) return false;
        // A held key repeats SDL_KEYDOWN; backDown_ lets only the first through.
        if (event.type == SDL_KEYDOWN && !backDown_) {
            backDown_ = true;
            push(K::BackDown, 0, {});
        } else if (event.type == SDL_KEYUP && backDown_) {
            backDown_ = false;
            push(K::BackUp, 0, {});
        }
        return true;
    }
    default:
        return false;
    }
}

void SdlInputSource::cancelAll() {
    if (mouseDown_) push(InputEvent::Kind::FingerCancel, 0, mouseLast_);
    mouseDown_ = false;
    for (const auto& [id, p] : fingerLast_)
        push(InputEvent::Kind::FingerCancel, id, p);
    // Later motion and up events of these touches are now unknown to fingerFor and are ignored
    // until a new down.
    fingers_.clear();
    fingerLast_.clear();
    if (backDown_) push(InputEvent::Kind::BackUp, 0, {});
    backDown_ = false;
}

void SdlInputSource::poll(std::vector<InputEvent>& out) {
    // Appended, so events already in `out` stay in front.
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

} // namespace engine::sdl
