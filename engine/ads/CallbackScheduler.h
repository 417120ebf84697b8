#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::ads {

// When and where a simulated SDK's callbacks run. A callback is due a number of frames after
// it was scheduled (at least the next frame, never inside the call that caused it). Due
// callbacks run on the main thread when the frame advances, or, when set to, on a worker
// thread of their own, as a real SDK's often do.
class CallbackScheduler {
public:
    explicit CallbackScheduler(std::uint64_t frame = 0);
    ~CallbackScheduler();
    CallbackScheduler(const CallbackScheduler&) = delete;
    CallbackScheduler& operator=(const CallbackScheduler&) = delete;

    void setOffMainThread(bool off);
    bool offMainThread() const;

    // `tag` groups callbacks for cancel (an ad, a listener). Any thread.
    void schedule(int frames, std::function<void()> callback, const void* tag = nullptr);

    // The frame `frame` begins: runs what is due (main thread) or hands it to the worker.
    void advance(std::uint64_t frame);
    std::uint64_t frame() const;

    // Drops every callback with `tag` not yet run, then waits for one that is running.
    void cancel(const void* tag);
    // Waits until no callback with `tag` is running on the worker (at once on the worker).
    void waitFor(const void* tag);

    // Waits until the worker has run everything handed to it.
    void waitIdle();

private:
    struct Item {
        std::uint64_t due = 0;
        std::uint64_t seq = 0;
        std::function<void()> callback;
        const void* tag = nullptr;
        bool cancelled = false;
    };
    using ItemPtr = std::shared_ptr<Item>;

    static void run(Item& item);
    void workerLoop();
    void startWorkerLocked();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::uint64_t frame_ = 0;
    std::uint64_t seq_ = 0;
    bool offMainThread_ = false;
    bool stopping_ = false;
    std::vector<ItemPtr> pending_;
    std::vector<ItemPtr> delivering_; // the due batch running on the main thread
    std::deque<ItemPtr> workQueue_;
    ItemPtr running_;
    std::thread worker_;
};

} // namespace engine::ads
