#include "game/rides/SpeedBar.h"

namespace park::speedbar {

void reset(State& s) {
    s.a = 0;
    s.speed = 1;
}

void applySpeed(State& s) {
    // a only ever holds 0 or exactly one step either way.
    if (s.a == kStep) s.speed = 1.5f;
    if (s.a == -kStep) s.speed = 0.5f;
    if (s.a == 0) s.speed = 1;
}

bool right(State& s) {
    if (!(s.a < kStep)) return false;
    s.a += kStep;
    return true;
}

bool left(State& s) {
    if (!(s.a > -kStep)) return false;
    s.a -= kStep;
    return true;
}

} // namespace park::speedbar
