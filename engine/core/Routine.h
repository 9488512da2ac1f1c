#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the World's frame loop.
//
//   Routine Controller::Left() { ...; co_await WaitSeconds{1.0f}; }
//   startRoutine(Left());
//
// The first step runs synchronously inside startRoutine. A routine ends when its body returns,
// when its owner is destroyed or hidden, or when the owner calls stopAllRoutines().
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Component;

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, Condition };

struct RoutineState {
    std::coroutine_handle<> handle;
    Component* owner = nullptr;
    std::uint64_t id = 0;
    WaitKind wait = WaitKind::None;
    double wakeTime = 0;           // scaled time, for Seconds
    std::uint64_t suspendedAt = 0; // frame count when it last suspended
    std::function<bool()> condition;
    bool running = false;
    bool finished = false;
    bool cancelled = false;
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
void suspendOn(RoutineState& state, WaitKind kind);
double scaledTimeOf(RoutineState& state);
} // namespace detail

// Base of the awaitables: records what the routine waits for in its state.
template <class Derived>
struct RoutineWait {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after the frame steps.
struct NextFrame : RoutineWait<NextFrame> {
    void await_suspend(Routine::Handle h) { detail::suspendOn(*h.promise().state, WaitKind::NextFrame); }
};

// Resumes after this frame's rendering.
struct EndOfFrame : RoutineWait<EndOfFrame> {
    void await_suspend(Routine::Handle h) { detail::suspendOn(*h.promise().state, WaitKind::EndOfFrame); }
};

// Resumes once this many seconds of scaled time have passed (frozen while the time scale is 0).
struct WaitSeconds : RoutineWait<WaitSeconds> {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) {
        auto& state = *h.promise().state;
        state.wakeTime = detail::scaledTimeOf(state) + seconds;
        detail::suspendOn(state, WaitKind::Seconds);
    }
};

// Resumes in the first later frame in which the condition holds.
struct WaitUntil : RoutineWait<WaitUntil> {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    void await_suspend(Routine::Handle h) {
        auto& state = *h.promise().state;
        state.condition = std::move(condition);
        detail::suspendOn(state, WaitKind::Condition);
    }
};

} // namespace engine
