/*
 * Collects actions under a mutex and runs them in batches on the thread that calls drain.
 */
#include "engine/ads/MainThreadQueue.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine::ads {

void MainThreadQueue::post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

std::size_t MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping the list out lets actions run unlocked, so one may post again without deadlock.
        batch.swap(actions_);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            log::error("an action handed to the main thread failed: {}", e.what());
        }
    }
    // Counts actions that threw as well.
    return batch.size();
}

std::size_t MainThreadQueue::size() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

} // namespace engine::ads
