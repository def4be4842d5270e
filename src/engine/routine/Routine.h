#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace sizzlyn {

struct RoutineRun;

/// A timed sequence, written top to bottom as a coroutine. It does nothing until a component starts it or another
/// routine awaits it, and it ends early when its object is destroyed, or is switched off unless it was started to run
/// on (`WhileOff`).
///
/// It outlives its caller's arguments: take parameters by value, and never make one of a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Hands control back to the routine that awaits this one.
        struct Finish : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        };

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Awaiting a routine runs it to its end as part of the awaiting one.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const;

private:
    friend struct RoutineRun;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Something for a routine to `co_await`. Once it has suspended, it resumes in a later frame at the earliest.
class [[nodiscard]] Wait {
public:
    Wait() = default;
    explicit Wait(Deadline deadline) : deadline(deadline) {}
    explicit Wait(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool IsOver() const { return condition ? condition() : deadline.HasPassed(); }

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}

private:
    Deadline deadline;
    std::function<bool()> condition;
};

Wait NextFrame();
/// Game time, which stands still in a frozen game.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Asks once a frame; does not suspend if the condition holds already.
Wait Until(std::function<bool()> condition);

/// A routine that has been started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineRun& run);

    bool IsRunning() const;
    void Stop();
    /// `co_await handle.Finished()` waits until it has ended, for whatever reason.
    Wait Finished() const;

private:
    Ref<RoutineRun> run;
};

}  // namespace sizzlyn
