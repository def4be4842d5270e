/*
 * Keeps the started routines and drives them once per `Tick`. A run goes from `Start` to its first
 * wait at once; after that, `ResumeIfDue` continues its innermost coroutine when the wait is over.
 * Stopping only marks a run, and `DropStopped` frees the frames later.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/Component.h"

namespace sizzlyn {

RoutineRun::RoutineRun(Component& owner, Routine routine, WhileOff whileOff)
    : owner(owner),
      epoch(owner.routineEpoch),
      switchOffs(whileOff == WhileOff::Ends ? std::optional(owner.switchOffs) : std::nullopt),
      routine(std::move(routine)),
      innermost(this->routine.handle) {
    this->routine.handle.promise().run = this;
}

bool RoutineRun::IsStopped() const {
    // The owner must be checked before it is dereferenced. A run that began at switch-off count 2
    // ends when the count is 3, even if the object is on again by then.
    return isStopped || !IsAlive(owner) || owner->routineEpoch != epoch ||
           (switchOffs && owner->switchOffs != *switchOffs);
}

void RoutineRun::Suspend(std::coroutine_handle<> where, Wait until) {
    innermost = where;
    wait = std::move(until);
    // A routine started during `Tick` in frame 10 is still visited by that loop, but this keeps it
    // waiting until frame 11.
    suspendedFrame = Time::Frame();
}

void RoutineRun::Resume() {
    innermost.resume();
    if (!routine.handle.done()) return;
    Stop();
    // Rethrows what the outermost routine failed with, so that it is logged.
    RunGuarded(*owner, "a routine", [&] { routine.await_resume(); });
}

void RoutineRun::ResumeIfDue() {
    if (IsStopped() || suspendedFrame == Time::Frame()) return;
    try {
        if (wait.IsOver()) Resume();
    } catch (const std::exception& failure) {
        Stop();
        LogFailure(*owner, "a routine's condition", failure);
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, WhileOff whileOff) {
    RoutineRun& run = *runs.emplace_back(std::make_unique<RoutineRun>(owner, std::move(routine), whileOff));
    run.Resume();
    return RoutineHandle(run);
}

void RoutineScheduler::Tick() {
    // By index, because routines start routines.
    for (std::size_t i = 0; i < runs.size(); ++i) runs[i]->ResumeIfDue();
    DropStopped();
}

void RoutineScheduler::DropStopped() {
    // The frames are freed once the list is whole again, since the destructors of their locals may start routines.
    std::vector<std::unique_ptr<RoutineRun>> stopped;
    for (auto& run : runs)
        if (run->IsStopped()) stopped.push_back(std::move(run));
    if (!stopped.empty()) std::erase(runs, nullptr);
}

}  // namespace sizzlyn
