#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/MethodKey.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class World;

// The delayed calls of a world. Due calls run by due time, then in the order they were made;
// each component's calls are indexed, so removing them costs only what it owns.
class CallScheduler {
public:
    CallScheduler() = default;
    CallScheduler(const CallScheduler&) = delete;
    CallScheduler& operator=(const CallScheduler&) = delete;

    // A call of `owner` due at `due`; it repeats every `interval` seconds when that is not
    // negative (0: every frame).
    void add(Component& owner, MethodKey key, std::function<void()> fn, double due, float interval);
    // A call owned by the world itself (a delayed destroy): no component's end removes it.
    void addWorldCall(std::function<void()> fn, double due);
    // Removes the calls of `owner` (with `key` only, when given), also those due this pass.
    void remove(const Component& owner, const MethodKey* key);
    // Whether a call of `owner` with `key` waits; one due in the running pass counts only if
    // it repeats.
    bool has(const Component& owner, const MethodKey& key) const;
    // Runs the calls due at the world's game time (hooks' errors logged through the world).
    // Calls made or repeated during the pass run in a later one.
    void run(World& world);
    void clear();
    bool empty() const { return queue_.empty(); }

private:
    // Order of running: due time, then sequence of making.
    using Order = std::pair<double, std::uint64_t>;
    struct Entry {
        Order order;
        Ref<Component> owner;
        const Component* ownerRaw = nullptr;
        MethodKey key;
        std::function<void()> fn;
        float interval = -1.0f;
        bool inPass = false;
        bool cancelled = false;
    };

    void schedule(std::unique_ptr<Entry> entry);
    void unindex(const Entry& entry);

    std::map<Order, std::unique_ptr<Entry>> queue_;
    std::unordered_map<const Component*, std::vector<Entry*>> byOwner_;
    std::uint64_t seq_ = 0;
};

} // namespace engine
