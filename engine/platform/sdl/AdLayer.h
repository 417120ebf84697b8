#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/sdl/GameView.h"

struct SDL_Renderer;

namespace engine::sdl {

class TextCache;

// What a simulated ad shows, asked of the ads layer each frame.
struct AdState {
    bool showing = false;
    std::string kind;         // "interstitial", "rewarded", ...
    float secondsLeft = 0.0f; // a countdown before it can be closed; 0 or less: closable
};

// A full-screen "test ad" over the game view while the provider says one is showing, with a
// close control in its top-right corner (a countdown in its place until it may be closed).
// Without a provider it is never drawn.
class AdLayer {
public:
    using StateProvider = std::function<AdState()>;

    void set(StateProvider state, std::function<void()> onClose);
    AdState state() const { return state_ ? state_() : AdState{}; }
    bool showing() const { return state().showing; }

    void draw(SDL_Renderer* renderer, TextCache& texts, const GameView& view) const;
    // A press at a screen pixel of the game view while the ad shows: true (taken); on the
    // close control of a closable ad it calls onClose.
    bool press(vec2 screenPixel, const GameView& view) const;

    // The close control, in screen pixels of the view (origin bottom left).
    struct Box {
        vec2 min;
        vec2 max;
        bool contains(vec2 p) const {
            return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
        }
    };
    static Box closeBox(const GameView& view);

private:
    StateProvider state_;
    std::function<void()> onClose_;
};

} // namespace engine::sdl
