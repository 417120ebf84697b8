#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

// A waiting routine: a coroutine that a component starts with startRoutine and that runs in
// steps between frames. Inside it:
//   co_await wait(0.5f);          // game seconds (stopped by a time scale of 0)
//   co_await waitRealtime(1.0f);  // real seconds
//   co_await nextFrame();
//   co_await waitUntil([&] { return done; });
//   co_await otherRoutine();      // runs another routine to its end first
// A step never resumes in the frame it suspended in. Waits resume in the frame's routine phase.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class Wait { Start, Frame, GameTime, RealTime, Until, Child };

    struct promise_type {
        Wait wait = Wait::Start;
        double until = 0.0;
        std::uint64_t frame = 0;
        std::function<bool()> predicate;
        Handle child;
        Handle parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle h) noexcept {
                    if (Handle p = h.promise().parent) {
                        p.promise().child = {};
                        return p;
                    }
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // co_await on a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        parent.promise().wait = Wait::Child;
        parent.promise().child = handle_;
        handle_.promise().parent = parent;
        return handle_;
    }
    void await_resume() {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    Routine::Wait kind;
    double seconds = 0.0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
} // namespace detail

detail::WaitAwaiter wait(float seconds);
detail::WaitAwaiter waitRealtime(float seconds);
detail::WaitAwaiter nextFrame();
detail::WaitAwaiter waitUntil(std::function<bool()> predicate);

} // namespace engine
