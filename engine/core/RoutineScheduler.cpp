/*
 * Steps coroutines on behalf of the components that own them. A started routine is queued, indexed
 * and run to its first wait; later each run resumes those that are ready and then sweeps out the
 * stopped ones. Stopping removes a routine from the indexes but leaves its entry in the queue
 * until a sweep, so positions hold while a run walks it.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    clear();
}

RoutineId RoutineScheduler::start(Component& owner, Routine routine, const Clock& clock) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = Ref<Component>(&owner);
    entry->ownerRaw = &owner;
    entry->routine = std::move(routine);
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    byId_.emplace(e.id, &e);
    byOwner_[&owner].push_back(&e);
    // Comes after indexing, so the routine can already be stopped during its first step.
    resume(e, clock);
    return e.id;
}

void RoutineScheduler::markStopped(Entry& e) {
    if (e.stopped) return;
    e.stopped = true;
    byId_.erase(e.id);
    auto it = byOwner_.find(e.ownerRaw);
    if (it != byOwner_.end()) {
        std::erase(it->second, &e);
        if (it->second.empty()) byOwner_.erase(it);
    }
    // A running frame is let go when it suspends.
    if (!e.running) e.routine = Routine();
}

void RoutineScheduler::stop(RoutineId id) {
    auto it = byId_.find(id);
    if (it != byId_.end()) markStopped(*it->second);
}

void RoutineScheduler::stopOwnedBy(const Component& owner) {
    auto it = byOwner_.find(&owner);
    if (it == byOwner_.end()) return;
    // The list is moved out first, because destroying a coroutine runs the destructors of its
    // locals, and these may stop or start routines and change the index.
    const std::vector<Entry*> owned = std::move(it->second);
    byOwner_.erase(it);
    for (Entry* e : owned) {
        e->stopped = true;
        byId_.erase(e->id);
        if (!e->running) e->routine = Routine();
    }
}

bool RoutineScheduler::ready(const Routine::promise_type& p, const Clock& clock) {
    // A routine that suspended in frame 7 is not ready before frame 8. One that has not begun has
    // no such frame and may run at once.
    if (p.wait != Routine::Wait::Start && clock.frame <= p.frame) return false;
    switch (p.wait) {
    case Routine::Wait::Start:
    case Routine::Wait::Frame:
        return true;
    case Routine::Wait::GameTime:
        return clock.now + Time::kTolerance >= p.until;
    case Routine::Wait::RealTime:
        return clock.unscaledNow + Time::kTolerance >= p.until;
    case Routine::Wait::Until:
        return !p.predicate || p.predicate();
    case Routine::Wait::Child:
        return false;
    }
    return false;
}

void RoutineScheduler::resume(Entry& e, const Clock& clock) {
    // Only the innermost routine is resumed. If A awaits B and B awaits C, C runs; when it ends,
    // its final suspend passes control to B within the same call.
    Routine::Handle leaf = e.routine.handle();
    while (leaf.promise().child)
        leaf = leaf.promise().child;
    if (!ready(leaf.promise(), clock)) return;
    e.running = true;
    // A count rather than a flag, as a step may start another routine, which resumes inside this
    // one.
    ++resuming_;
    leaf.resume();
    --resuming_;
    e.running = false;
    // The leaf may be destroyed by now, if its parent went on past the await, so the end is judged
    // by the outermost routine.
    Routine::Handle top = e.routine.handle();
    if (top.done()) {
        if (top.promise().error) {
            try {
                std::rethrow_exception(top.promise().error);
            } catch (const std::exception& ex) {
                if (Component* c = e.owner.get())
                    log::error("routine of {} on \"{}\" failed: {}", c->typeInfo().name,
                               c->object().path(), ex.what());
                else
                    log::error("routine failed: {}", ex.what());
            } catch (...) {
                log::error("routine failed");
            }
        }
        markStopped(e);
    }
    // Covers a routine stopped during its own step, which markStopped could not let go while it
    // ran.
    if (e.stopped) e.routine = Routine();
}

void RoutineScheduler::run(const Clock& clock) {
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped || e.running || !e.owner) continue;
        resume(e, clock);
    }
    sweep();
}

void RoutineScheduler::sweep() {
    std::erase_if(entries_, [](const auto& e) { return e->stopped && !e->running; });
}

void RoutineScheduler::clear() {
    for (auto& e : entries_)
        e->routine = Routine();
    byId_.clear();
    byOwner_.clear();
    entries_.clear();
}

} // namespace engine
