#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "play/level/LevelRun.h"
#include "tools/dev/bot/Cookbook.h"
#include "tools/driver/Driver.h"

namespace sizzlyn {

class GameController;
class Kitchen;

/// How one play of a level went.
struct Outcome {
    enum class Result { Won, Lost, Stuck };

    Result result = Result::Stuck;
    int taps = 0;
    double seconds = 0;
    /// The emptiest that a customer's bar was seen.
    float lowestPatience = 1;
    /// The level's own tally at the end.
    LevelRun run;

    bool IsWon() const { return result == Result::Won; }
};

/// Plays the level that is loaded as a player would: it looks at the screen and taps it, no faster than it is told.
/// It follows walk-throughs, and declines whatever is offered.
class Bot {
public:
    static constexpr double USUAL_TAPS_PER_SECOND = 2;
    /// Far longer than any level lasts.
    static constexpr double STUCK_AFTER_SECONDS = 600;

    /// At no taps a second it leaves the kitchen alone, but still answers panels. Throws when no level is loaded.
    explicit Bot(Driver& game, double tapsPerSecond = USUAL_TAPS_PER_SECOND);

    /// Until the win or the lose panel is up, or until it has played for `seconds` in all.
    Outcome Play(double seconds = STUCK_AFTER_SECONDS);

private:
    bool IsHeldUp() const;
    void AnswerPanel();
    void Cook();
    void Tap(Vec2 windowPoint);
    void Wait(double seconds);

    Driver& game;
    const double tapsPerSecond;
    const Ref<const GameController> level;
    const Ref<const Kitchen> kitchen;
    const Cookbook cookbook;
    const double startTime;
    Outcome outcome;
};

}  // namespace sizzlyn
