#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/ads/MainThreadQueue.h"
#include "engine/core/Object.h"

namespace park {

// Carries an ads SDK callback from whatever thread it arrives on to the game's thread, where
// it may touch its component. A courier is copied into the callbacks themselves, so a callback
// never reads the component (which may be going away) off the main thread: it only copies the
// queue and the handle. The handle is followed on the main thread alone, and an action whose
// component is gone by then is dropped.
template <class T>
class MainThreadCourier {
public:
    MainThreadCourier() = default;
    MainThreadCourier(std::shared_ptr<engine::ads::MainThreadQueue> queue, engine::Ref<T> target)
        : queue_(std::move(queue)), target_(std::move(target)) {}

    // Any thread: `action(T&)` runs on the main thread at the start of the next frame.
    template <class F>
    void post(F action) const {
        if (queue_) queue_->post(bind(std::move(action)));
    }

    // The action as a plain function, for an SDK's own main-thread hand-off; what it returns
    // must run on the main thread.
    template <class F>
    std::function<void()> bind(F action) const {
        return [target = target_, action = std::move(action)]() mutable {
            if (T* t = target.get()) action(*t);
        };
    }

private:
    std::shared_ptr<engine::ads::MainThreadQueue> queue_;
    engine::Ref<T> target_;
};

} // namespace park
