#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine::ads {

// Actions handed to the game's thread from any thread; the ads services run them at the
// start of each frame.
class MainThreadQueue {
public:
    void post(std::function<void()> action);

    // Runs, in order, what was posted before this call; what is posted meanwhile waits for
    // the next drain. An action that throws is logged and the rest still run. Main thread.
    std::size_t drain();

    std::size_t size() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

} // namespace engine::ads
