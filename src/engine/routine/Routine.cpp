/*
 * Passes control between coroutines. Awaiting a routine hands it the caller's run and jumps
 * straight into it, and its final suspend jumps back to the caller. Awaiting a `Wait` parks the
 * awaiting coroutine in that run, for the scheduler to resume later. A stopped run makes neither
 * jump.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"

namespace sizzlyn {

Routine::~Routine() {
    if (handle) handle.destroy();
}

std::coroutine_handle<> Routine::promise_type::Finish::await_suspend(Handle finished) noexcept {
    const promise_type& promise = finished.promise();
    // The outermost routine has no caller, so the no-op handle returns control to
    // `RoutineRun::Resume`, which then finds it done.
    if (promise.caller && !promise.run->IsStopped()) return promise.caller;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    promise_type& promise = handle.promise();
    promise.run = caller.promise().run;
    promise.caller = caller;
    if (promise.run->IsStopped()) return std::noop_coroutine();
    return handle;
}

void Routine::await_resume() const {
    // A failure climbs one awaiting routine at a time.
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle routine) {
    routine.promise().run->Suspend(routine, std::move(*this));
}

Wait NextFrame() {
    return {};
}

Wait Seconds(double seconds) {
    return Wait(Deadline::In(seconds, TimeBase::Game));
}

Wait RealSeconds(double seconds) {
    return Wait(Deadline::In(seconds, TimeBase::Real));
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

RoutineHandle::RoutineHandle(RoutineRun& run) : run(run) {}

bool RoutineHandle::IsRunning() const {
    return run && !run->IsStopped();
}

void RoutineHandle::Stop() {
    if (run) run->Stop();
}

Wait RoutineHandle::Finished() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace sizzlyn
