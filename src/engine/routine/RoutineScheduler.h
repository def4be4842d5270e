#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/routine/Routine.h"

namespace sizzlyn {

class Component;
enum class WhileOff;

/// One started routine, with the chain of those that it is awaiting.
struct RoutineRun : Tracked {
    RoutineRun(Component& owner, Routine routine, WhileOff whileOff);

    /// Also true once it has run to its end. A routine that is stopped from within runs on to its next wait.
    bool IsStopped() const;
    void Stop() { isStopped = true; }
    void Suspend(std::coroutine_handle<> where, Wait until);
    void Resume();
    void ResumeIfDue();

private:
    Ref<Component> owner;
    unsigned epoch;
    /// Those of the owner when the routine began, or none if it runs on while its object is off.
    std::optional<unsigned> switchOffs;
    Routine routine;
    std::coroutine_handle<> innermost;
    Wait wait;
    std::uint64_t suspendedFrame = 0;
    bool isStopped = false;
};

/// Resumes routines when their waits are over, in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine, WhileOff whileOff);
    void Tick();
    /// Must not be called from within a routine.
    void DropStopped();

private:
    std::vector<std::unique_ptr<RoutineRun>> runs;
};

}  // namespace sizzlyn
