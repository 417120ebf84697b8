#pragma once

namespace park::speedbar {

// The rides' three-position speed bar: the knob's local x and the playback speed it gives.
constexpr float kStep = 0.286f;

struct State {
    float a = 0;
    float speed = 1;
};

void reset(State& bar);
// a → speed
void applySpeed(State& bar);
// Moved?
bool right(State& bar);
bool left(State& bar);

} // namespace park::speedbar
