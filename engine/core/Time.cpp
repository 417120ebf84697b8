/*
 * Forwards each call to the current world's clock, so all of them throw when no world exists.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

float Time::delta() {
    return World::current().clock().delta;
}
float Time::unscaledDelta() {
    return World::current().clock().unscaledDelta;
}
double Time::now() {
    return World::current().clock().now;
}
double Time::unscaledNow() {
    return World::current().clock().unscaledNow;
}
std::uint64_t Time::frame() {
    return World::current().clock().frame;
}
float Time::scale() {
    return World::current().clock().scale;
}

// The negated test also refuses NaN. World::step reads the scale as a frame begins, so a change
// made mid-frame reaches delta in the next one.
void Time::setScale(float scale) {
    if (!(scale >= 0.0f)) {
        log::error("time scale {} is not allowed; kept {}", scale, World::current().clock().scale);
        return;
    }
    World::current().clock().scale = scale;
}

} // namespace engine
