#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/MethodKey.h"
#include "engine/core/Object.h"

namespace engine {

namespace detail {
void reportHandlerError(const Object* target, const char* what);
} // namespace detail

// A list of handlers called in subscription order. Handlers are compared by identity (object
// and method): adding twice calls twice, removing takes the last match, removing an absent one
// does nothing. Changing the list during a raise is safe: handlers removed during it are not
// called later in it, handlers added during it are called from the next raise on. A handler on
// a scene object or component that has been destroyed is skipped and dropped. What a handler
// throws is logged and the raise goes on with the next one.
template <class... Args>
class Event {
public:
    template <class T>
    void add(T* target, void (T::*method)(Args...)) {
        auto h = std::make_shared<Handler>();
        h->target = target;
        h->key = MethodKey::of(method);
        if constexpr (std::is_base_of_v<Object, T>) {
            h->life = target->lifetime();
            h->object = target;
        }
        h->call = [target, method](Args... args) { (target->*method)(args...); };
        handlers_.push_back(std::move(h));
    }

    template <class T>
    void remove(T* target, void (T::*method)(Args...)) {
        const MethodKey key = MethodKey::of(method);
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
            if ((*it)->target == target && (*it)->key == key) {
                (*it)->removed = true;
                handlers_.erase(std::next(it).base());
                return;
            }
    }

    void raise(Args... args) {
        raiseThrough(
            [](const Object* target, auto&& call) {
                try {
                    call();
                } catch (const std::exception& e) {
                    detail::reportHandlerError(target, e.what());
                } catch (...) {
                    detail::reportHandlerError(target, "unknown exception");
                }
            },
            args...);
    }

    // Raises with each handler called as `run(target, call)`, so that its owner can report
    // what a handler throws in its own terms (run must not let it out).
    template <class Run>
    void raiseThrough(Run&& run, Args... args) {
        if (handlers_.empty()) return;
        auto snapshot = handlers_;
        for (const auto& h : snapshot) {
            if (h->removed) continue;
            if (h->life && !h->life->alive) {
                drop(h.get());
                continue;
            }
            run(h->object, [&] { h->call(args...); });
        }
    }

    // Whether any handler is subscribed (handlers on destroyed objects do not count).
    bool hasHandlers() const {
        return std::any_of(handlers_.begin(), handlers_.end(),
                           [](const auto& h) { return !h->life || h->life->alive; });
    }
    void clear() {
        for (auto& h : handlers_)
            h->removed = true;
        handlers_.clear();
    }

private:
    struct Handler {
        const void* target = nullptr;
        MethodKey key;
        std::shared_ptr<Lifetime> life;
        const Object* object = nullptr; // for naming it in an error
        std::function<void(Args...)> call;
        bool removed = false;
    };

    void drop(Handler* h) {
        h->removed = true;
        std::erase_if(handlers_, [h](const auto& p) { return p.get() == h; });
    }

    std::vector<std::shared_ptr<Handler>> handlers_;
};

} // namespace engine
