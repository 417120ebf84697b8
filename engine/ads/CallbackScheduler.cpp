/*
 * Holds callbacks in pending_ until advance reaches their frame, then runs them on the calling
 * thread or moves them to workQueue_ for a single worker thread. mutex_ guards the lists, and
 * callbacks run with it released so they may schedule or cancel. Items taken for running stay
 * visible in delivering_ or running_, which is how cancel and the waits reach work that has
 * already left the queues.
 */
#include "engine/ads/CallbackScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine::ads {

CallbackScheduler::CallbackScheduler(std::uint64_t frame) : frame_(frame) {
}

CallbackScheduler::~CallbackScheduler() {
    // Callbacks are released outside the lock: what they hold may call back in here.
    std::vector<ItemPtr> dropped;
    std::deque<ItemPtr> droppedWork;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(pending_);
        droppedWork.swap(workQueue_);
    }
    wake_.notify_all();
    if (worker_.joinable()) {
        // The last owner may let go from inside a callback on the worker itself.
        if (worker_.get_id() == std::this_thread::get_id())
            worker_.detach();
        else
            worker_.join();
    }
}

void CallbackScheduler::setOffMainThread(bool off) {
    std::lock_guard lock(mutex_);
    offMainThread_ = off;
}

bool CallbackScheduler::offMainThread() const {
    std::lock_guard lock(mutex_);
    return offMainThread_;
}

// A delay below 1 counts as 1: at frame 10, frames 0 and 1 both give due 11. seq_ keeps the
// scheduling order for callbacks due on the same frame.
void CallbackScheduler::schedule(int frames, std::function<void()> callback, const void* tag) {
    std::lock_guard lock(mutex_);
    auto item = std::make_shared<Item>();
    item->due = frame_ + static_cast<std::uint64_t>(std::max(frames, 1));
    item->seq = seq_++;
    item->callback = std::move(callback);
    item->tag = tag;
    pending_.push_back(std::move(item));
}

std::uint64_t CallbackScheduler::frame() const {
    std::lock_guard lock(mutex_);
    return frame_;
}

// A std::exception stops here, so one failing callback does not keep the rest of its batch from
// running.
void CallbackScheduler::run(Item& item) {
    try {
        item.callback();
    } catch (const std::exception& e) {
        log::error("an ads callback failed: {}", e.what());
    }
}

void CallbackScheduler::advance(std::uint64_t frame) {
    std::vector<ItemPtr> due;
    {
        std::lock_guard lock(mutex_);
        frame_ = frame;
        auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                           [&](const ItemPtr& i) { return i->due > frame; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
        pending_.erase(split, pending_.end());
        // When frames are jumped, callbacks still run in due order: due 12, 11, 12 with seq 7, 8,
        // 9 run as seq 8, 7, 9.
        std::sort(due.begin(), due.end(), [](const ItemPtr& a, const ItemPtr& b) {
            return a->due != b->due ? a->due < b->due : a->seq < b->seq;
        });
        if (offMainThread_ && !due.empty()) {
            startWorkerLocked();
            for (auto& i : due)
                workQueue_.push_back(std::move(i));
            due.clear();
        }
    }
    wake_.notify_all();
    if (due.empty()) return;
    {
        std::lock_guard lock(mutex_);
        // Copied, not moved, so that cancel can flag items this batch has yet to reach.
        delivering_ = due;
    }
    for (auto& item : due) {
        {
            std::lock_guard lock(mutex_);
            if (item->cancelled) continue;
        }
        run(*item);
    }
    // `due` still owns the items, so clearing the list destroys no callback under this lock.
    std::lock_guard lock(mutex_);
    delivering_.clear();
}

void CallbackScheduler::cancel(const void* tag) {
    std::vector<ItemPtr> dropped; // released after unlocking, like everything callbacks hold
    {
        std::lock_guard lock(mutex_);
        auto drop = [&](auto& list) {
            for (auto& i : list)
                if (i->tag == tag) {
                    i->cancelled = true;
                    // Keeps the item alive past erase_if, which could otherwise destroy its
                    // callback under the lock.
                    dropped.push_back(i);
                }
            std::erase_if(list, [&](const ItemPtr& i) { return i->tag == tag; });
        };
        drop(pending_);
        drop(workQueue_);
        for (auto& i : delivering_)
            if (i->tag == tag) i->cancelled = true;
    }
    waitFor(tag);
}

void CallbackScheduler::waitFor(const void* tag) {
    std::unique_lock lock(mutex_);
    // A callback that cancels its own tag on the worker would otherwise wait for itself.
    if (worker_.get_id() == std::this_thread::get_id()) return;
    idle_.wait(lock, [&] { return !running_ || running_->tag != tag; });
}

// Callbacks still in pending_ do not count. Must not be called from a callback on the worker,
// since running_ stays set until that callback returns.
void CallbackScheduler::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return workQueue_.empty() && !running_; });
}

void CallbackScheduler::startWorkerLocked() {
    if (!worker_.joinable()) worker_ = std::thread([this] { workerLoop(); });
}

void CallbackScheduler::workerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !workQueue_.empty(); });
        if (stopping_) break;
        ItemPtr item = std::move(workQueue_.front());
        workQueue_.pop_front();
        // Set under the same lock as the pop, so no waiter can find the item in neither place.
        running_ = item;
        lock.unlock();
        run(*item);
        lock.lock();
        running_.reset();
        idle_.notify_all();
        // Released outside the lock, like everything a callback holds.
        lock.unlock();
        item.reset();
        lock.lock();
    }
    running_.reset();
    idle_.notify_all();
}

} // namespace engine::ads
