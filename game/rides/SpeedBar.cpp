#include "game/rides/SpeedBar.h"

namespace park::speedbar {

void reset(State& bar) {
    bar = State{};
}

void applySpeed(State& bar) {
    if (bar.a == kStep) bar.speed = 1.5f;
    if (bar.a == -kStep) bar.speed = 0.5f;
    if (bar.a == 0.0f) bar.speed = 1.0f;
}

bool right(State& bar) {
    if (bar.a >= kStep) return false;
    bar.a += kStep;
    return true;
}

bool left(State& bar) {
    if (bar.a <= -kStep) return false;
    bar.a -= kStep;
    return true;
}

} // namespace park::speedbar
