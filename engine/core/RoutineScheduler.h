#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
struct Clock;

// The waiting routines of a world, resumed in the order they were started. Each component's
// routines are indexed, so stopping them costs only what it owns.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs `routine` (a valid one) to its first wait at once.
    RoutineId start(Component& owner, Routine routine, const Clock& clock);
    void stop(RoutineId id);
    void stopOwnedBy(const Component& owner);
    // Resumes every routine whose wait is over; routines started meanwhile wait for the next.
    void run(const Clock& clock);
    // Lets go of stopped routines that are not running.
    void sweep();
    // Drops every routine without resuming any.
    void clear();
    // While a routine runs, the memory it may have destroyed must stay.
    bool resuming() const { return resuming_ > 0; }

private:
    struct Entry {
        RoutineId id = 0;
        Ref<Component> owner;
        const Component* ownerRaw = nullptr;
        Routine routine;
        bool stopped = false;
        bool running = false;
    };

    void resume(Entry& entry, const Clock& clock);
    void markStopped(Entry& entry);
    static bool ready(const Routine::promise_type& p, const Clock& clock);

    std::vector<std::unique_ptr<Entry>> entries_; // in start order
    // Routines not yet stopped.
    std::unordered_map<RoutineId, Entry*> byId_;
    std::unordered_map<const Component*, std::vector<Entry*>> byOwner_;
    RoutineId nextId_ = 1;
    int resuming_ = 0;
};

} // namespace engine
