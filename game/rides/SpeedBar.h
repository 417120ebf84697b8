#pragma once

namespace park::speedbar {

// The three-position speed bar shared by the rides' buttons: the knob's local x and the
// playback speed the next Start applies.
constexpr float kStep = 0.286f;

struct State {
    float a = 0;
    float speed = 1;
};

// Back to the middle: a = 0, speed = 1.
void reset(State&);
// a -> speed: 0.5, 1 or 1.5 for the left, middle and right position.
void applySpeed(State&);
// One step towards the end; false when already there (nothing moved).
bool right(State&);
bool left(State&);

} // namespace park::speedbar
