#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine::ads {

// An SDK's event: handlers in subscription order. SDKs may raise events on any thread, so the
// list is guarded; handlers run outside the lock, on the raising thread, and may subscribe or
// unsubscribe (a change takes effect from the next raise).
template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    SdkEvent() = default;
    SdkEvent(const SdkEvent&) = delete;
    SdkEvent& operator=(const SdkEvent&) = delete;

    Id add(Handler handler) {
        std::lock_guard lock(mutex_);
        const Id id = nextId_++;
        handlers_.emplace_back(id, std::make_shared<Handler>(std::move(handler)));
        return id;
    }
    void remove(Id id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    void clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    bool empty() const {
        std::lock_guard lock(mutex_);
        return handlers_.empty();
    }

    void raise(Args... args) const {
        std::vector<std::shared_ptr<Handler>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot.reserve(handlers_.size());
            for (const auto& h : handlers_)
                snapshot.push_back(h.second);
        }
        for (const auto& h : snapshot)
            if (*h) (*h)(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<Id, std::shared_ptr<Handler>>> handlers_;
    Id nextId_ = 1;
};

} // namespace engine::ads
