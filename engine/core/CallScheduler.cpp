/*
 * Runs delayed calls from a map sorted by due time and sequence number, while a second index lists
 * the same entries by owning component. The map owns the waiting entries; run() moves the due ones
 * into a local list, calls them, and then either schedules them again or lets them go. The index
 * holds plain pointers, so it must lose an entry before that entry is freed.
 */
#include "engine/core/CallScheduler.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

void CallScheduler::add(Component& owner, MethodKey key, std::function<void()> fn, double due,
                        float interval) {
    auto entry = std::make_unique<Entry>();
    entry->owner = Ref<Component>(&owner);
    entry->ownerRaw = &owner;
    entry->key = key;
    entry->fn = std::move(fn);
    entry->interval = interval;
    entry->order.first = due;
    // The entry stays at one heap address while its unique_ptr moves between queue and pass, so
    // this pointer remains valid.
    byOwner_[&owner].push_back(entry.get());
    schedule(std::move(entry));
}

void CallScheduler::addWorldCall(std::function<void()> fn, double due) {
    auto entry = std::make_unique<Entry>();
    entry->fn = std::move(fn);
    entry->order.first = due;
    schedule(std::move(entry));
}

// A new sequence number on each insertion keeps keys unique, so emplace cannot drop an entry with
// an equal due time, and a repeat lines up behind calls already waiting for that time.
void CallScheduler::schedule(std::unique_ptr<Entry> entry) {
    entry->order.second = ++seq_;
    entry->inPass = false;
    const Order order = entry->order;
    queue_.emplace(order, std::move(entry));
}

void CallScheduler::unindex(const Entry& entry) {
    auto it = byOwner_.find(entry.ownerRaw);
    if (it == byOwner_.end()) return;
    std::erase(it->second, &entry);
    if (it->second.empty()) byOwner_.erase(it);
}

void CallScheduler::remove(const Component& owner, const MethodKey* key) {
    auto it = byOwner_.find(&owner);
    if (it == byOwner_.end()) return;
    std::erase_if(it->second, [&](Entry* e) {
        if (key && !(e->key == *key)) return false;
        // One taken out for the running pass is only marked; the pass lets it go.
        if (e->inPass)
            e->cancelled = true;
        else
            queue_.erase(e->order);
        return true;
    });
    if (it->second.empty()) byOwner_.erase(it);
}

bool CallScheduler::has(const Component& owner, const MethodKey& key) const {
    auto it = byOwner_.find(&owner);
    if (it == byOwner_.end()) return false;
    // During a one-shot's own run this gives false, so a method can test for itself and queue
    // itself again.
    return std::any_of(it->second.begin(), it->second.end(), [&](const Entry* e) {
        return !e->cancelled && e->key == key && (!e->inPass || e->interval >= 0.0f);
    });
}

void CallScheduler::run(World& world) {
    const Clock& clock = world.clock();
    const double until = clock.now + Time::kTolerance;
    if (queue_.empty() || queue_.begin()->first.first > until) return;
    std::vector<std::unique_ptr<Entry>> pass;
    // The whole due batch is taken out before anything is called, so a call added with zero delay
    // waits for the next run() instead of extending this loop.
    while (!queue_.empty() && queue_.begin()->first.first <= until) {
        auto node = queue_.extract(queue_.begin());
        node.mapped()->inPass = true;
        pass.push_back(std::move(node.mapped()));
    }
    for (auto& e : pass) {
        if (e->cancelled) continue;
        // A null owner alone is ambiguous: world calls never had one, and a component's call loses
        // it when the component dies. Only the raw pointer tells them apart.
        const bool worldCall = !e->ownerRaw;
        Component* owner = e->owner.get();
        if (owner)
            world.invoke(*owner, "delayed call", e->fn);
        else if (worldCall)
            e->fn();
        // The call may have cancelled itself; remove() has then already taken it out of the index.
        if (e->cancelled) continue;
        // Due at 2.0 with interval 0.5 and run at 2.1, a call is next due at 2.5, not 2.6.
        // Interval 0 takes the current time, which makes it due again in the next pass.
        if (e->interval >= 0.0f && (worldCall || e->owner)) {
            // Repeats keep their own beat rather than drifting with the frames.
            e->order.first = e->interval > 0.0f ? e->order.first + e->interval : clock.now;
            schedule(std::move(e));
        } else if (!worldCall) {
            unindex(*e);
        }
    }
}

void CallScheduler::clear() {
    byOwner_.clear();
    queue_.clear();
}

} // namespace engine
