/*
 * Makes the awaiters that routines wait on and, when one suspends, records in its promise what it
 * waits for. RoutineScheduler reads that record to decide when to resume.
 */
#include "engine/core/Routine.h"

#include "engine/core/World.h"

namespace engine {

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    const Clock& clock = World::current().clock();
    p.wait = kind;
    p.frame = clock.frame;
    p.predicate = std::move(predicate);
    // Stored as a point in time: waiting 0.5 when the clock reads 10 gives 10.5.
    if (kind == Routine::Wait::GameTime) p.until = clock.now + seconds;
    if (kind == Routine::Wait::RealTime) p.until = clock.unscaledNow + seconds;
}

detail::WaitAwaiter wait(float seconds) {
    return {Routine::Wait::GameTime, static_cast<double>(seconds), {}};
}
detail::WaitAwaiter waitRealtime(float seconds) {
    return {Routine::Wait::RealTime, static_cast<double>(seconds), {}};
}
detail::WaitAwaiter nextFrame() {
    return {Routine::Wait::Frame, 0.0, {}};
}
detail::WaitAwaiter waitUntil(std::function<bool()> predicate) {
    return {Routine::Wait::Until, 0.0, std::move(predicate)};
}

} // namespace engine
