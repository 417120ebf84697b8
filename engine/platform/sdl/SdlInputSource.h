#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/platform/sdl/GameView.h"

union SDL_Event;

namespace engine::sdl {

// Window events as the runtime's input: the left mouse button is finger 0 (down, moves while
// held, up), each real touch a finger from 1 up (the lowest free number while it is down),
// Escape and the Android back key the back key. Positions are screen pixels of the game view
// (origin bottom left). Mouse events that SDL makes up from touches are ignored, the touches
// themselves being seen.
class SdlInputSource final : public InputSource {
public:
    // True when the event was input (taken or ignored as such).
    bool handle(const SDL_Event& event, const GameView& view);
    // Every finger down is cancelled: the window lost focus, or something covers the game.
    void cancelAll();
    bool anyDown() const { return mouseDown_ || !fingers_.empty(); }

    void poll(std::vector<InputEvent>& out) override;

private:
    void push(InputEvent::Kind kind, int finger, vec2 position);
    int fingerFor(std::int64_t touchFinger, bool allocate);

    std::vector<InputEvent> queue_;
    bool mouseDown_ = false;
    vec2 mouseLast_{0.0f};
    std::map<std::int64_t, int> fingers_; // SDL finger → ours
    std::map<int, vec2> fingerLast_;
    bool backDown_ = false;
};

} // namespace engine::sdl
