#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Random.h"
#include "tools/driver/Driver.h"
#include "tools/driver/FirstError.h"

namespace sizzlyn {

/// Where the save stands before the first random move.
enum class MonkeyStart { Fresh, MidGame, Finished };

/// Works the game at random, as a toddler or a cat would: taps on controls and beside them, drags, the back key, the
/// app leaving and coming back, the clock jumping either way, the network dropping, and the app quit or killed.
/// Whatever it meets, the game must log no error and always offer a way on.
class Monkey {
public:
    /// Launches nothing: `game` is at its first scene, and is taken to `start` first.
    Monkey(Driver& game, std::uint64_t seed, MonkeyStart start);

    /// Throws `DriverError` at the first error logged, or at a screen that nothing can leave.
    void Run(int steps);
    int StepsTaken() const { return stepsTaken; }

private:
    void Stage(MonkeyStart start);
    void Step();
    void TapSomething();
    void TapAnywhere();
    void DragAnywhere();
    void LeaveAndReturn();
    void JumpClock();
    void ToggleNetwork();
    void Relaunch();
    Vec2 AnyPosition();
    /// Counts the seconds in which nothing could be tapped, and throws when they reach a dead end. A relaunch does not
    /// count as a way on, since a player would have had to end the app.
    void CheckWayOn(double seconds);
    void CheckErrors() const;

    Driver& game;
    Random dice;
    FirstError firstError;
    int stepsTaken = 0;
    double secondsWithNothingToTap = 0;
};

}  // namespace sizzlyn
