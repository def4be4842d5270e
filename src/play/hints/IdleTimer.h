#pragma once

#include "engine/core/Time.h"
#include "engine/input/InputRouter.h"

namespace sizzlyn {

/// Notices that the player has not touched the screen for a while, in game time.
class IdleTimer {
public:
    static constexpr double IDLE_SECONDS = 8;

    /// To be asked in every frame, since that is how it sees the touches.
    bool IsIdle() {
        if (Input().WasPressed()) instructionTime = Time::Now();
        return Time::Now() - instructionTime >= IDLE_SECONDS;
    }

private:
    double instructionTime = Time::Now();
};

}  // namespace sizzlyn
