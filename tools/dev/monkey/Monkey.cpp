/*
 * Drives the game with random moves and throws when it logs an error or offers nothing to tap for
 * too long. The constructor may first stage a save with keys in it; then each step makes one
 * weighted move, lets a short time pass and runs the checks. The moves are drawn from the monkey's
 * own dice, which are seeded apart from the game. Failures are DriverErrors, to which Run adds the
 * number of the step.
 */
#include "tools/dev/monkey/Monkey.h"

#include <fmt/format.h>

#include "foundation/data/DataController.h"
#include "tools/driver/Progress.h"

namespace sizzlyn {
namespace {

constexpr int MID_GAME_KEYS = 265;
constexpr float SHORTEST_WAIT = 0.1f, LONGEST_WAIT = 1.5f;
/// Longer than any loading, ad or celebration, in which nothing can be tapped.
constexpr double LONGEST_WITHOUT_A_WAY_ON = 30;
// In seconds: at most two hours away from the game. The clock below jumps at most two days ahead
// or one day back.
constexpr float LONGEST_ABSENCE = 2 * 3600;
constexpr float LONGEST_JUMP_AHEAD = 2 * 24 * 3600, LONGEST_JUMP_BACK = 24 * 3600;

int FinishedKeys() {
    int keys = 0;
    for (const RestaurantData& restaurant : DataController::instance->restaurantDatas) keys += restaurant.LevelCount();
    return keys;
}

}  // namespace

Monkey::Monkey(Driver& game, std::uint64_t seed, MonkeyStart start) : game(game), dice(seed) {
    Stage(start);
}

void Monkey::Stage(MonkeyStart start) {
    if (start == MonkeyStart::Fresh) return;
    game.TapAction("LoginController::OnBtnPlayClick");
    if (!game.AdvanceUntil([] { return DataController::instance && DataController::instance->IsLoaded(); }))
        throw DriverError("the save did not load");
    GrantKeys(start == MonkeyStart::MidGame ? MID_GAME_KEYS : FinishedKeys());
    // Saved before the restart, so that the run begins with a launch that finds the keys in the
    // save.
    DataController::instance->SaveData(false);
    game.Restart();
    CheckErrors();
}

void Monkey::Run(int steps) {
    // The count is a member, so a second call goes on from the first: Run(100) and then Run(150)
    // takes 50 more steps.
    for (; stepsTaken < steps; ++stepsTaken) {
        try {
            Step();
        } catch (const DriverError& failure) {
            throw DriverError(fmt::format("step {}: {}", stepsTaken + 1, failure.what()));
        }
    }
}

void Monkey::Step() {
    struct Move {
        int weight;
        void (Monkey::*make)();
    };
    static constexpr Move MOVES[]{
        {60, &Monkey::TapSomething},  {10, &Monkey::TapAnywhere}, {8, &Monkey::DragAnywhere},  {8, nullptr},
        {4, &Monkey::LeaveAndReturn}, {4, &Monkey::JumpClock},    {5, &Monkey::ToggleNetwork}, {1, &Monkey::Relaunch},
    };
    // The weights add up to 100, so a roll below that ends within the table. A roll of 75 passes
    // 60 and 10, which leaves 5, and that is under 8: a drag. The entry without a method stands
    // for the back button.
    int roll = dice.Range(0, 100);
    const Move* move = MOVES;
    while (roll >= move->weight) roll -= (move++)->weight;

    // Once the game has quit, the rolled move is dropped and the step starts the game again.
    if (game.HasQuit()) {
        Relaunch();
    } else if (move->make) {
        (this->*move->make)();
    } else {
        game.Back();
    }
    CheckErrors();

    const double wait = dice.Range(SHORTEST_WAIT, LONGEST_WAIT);
    // Asked again, because the move itself may have quit the game.
    if (!game.HasQuit()) game.Advance(wait);
    CheckErrors();
    CheckWayOn(wait);
}

void Monkey::TapSomething() {
    std::vector<Vec2> controls;
    for (const Node& node : game.Look().nodes)
        if (node.IsTappable()) controls.push_back(node.rect.Centre());
    if (controls.empty()) return TapAnywhere();
    game.Tap(dice.Pick(controls));
}

void Monkey::TapAnywhere() {
    game.Tap(AnyPosition());
}

void Monkey::DragAnywhere() {
    game.Drag(AnyPosition(), AnyPosition());
}

void Monkey::LeaveAndReturn() {
    game.SetPaused(true);
    game.Advance(dice.Range(1.0f, LONGEST_ABSENCE));
    game.SetPaused(false);
}

void Monkey::JumpClock() {
    const bool isAhead = dice.Range(0, 10) < 7;
    game.Simulation().clock.JumpWallClock(isAhead ? dice.Range(60.0f, LONGEST_JUMP_AHEAD)
                                                  : -dice.Range(60.0f, LONGEST_JUMP_BACK));
}

void Monkey::ToggleNetwork() {
    auto& online = game.Simulation().device.isOnline;
    online = !online;
}

void Monkey::Relaunch() {
    const bool isKilled = !game.HasQuit() && dice.Range(0, 2) == 0;
    game.Restart(isKilled ? Driver::Ending::Kill : Driver::Ending::Quit, dice.Range(0.0f, LONGEST_ABSENCE));
}

Vec2 Monkey::AnyPosition() {
    const Size2i size = game.WindowSize();
    // The braces fix the order of the two draws, x before y, which a call with two arguments would
    // not.
    return {dice.Range(0.0f, static_cast<float>(size.x)), dice.Range(0.0f, static_cast<float>(size.y))};
}

void Monkey::CheckWayOn(double seconds) {
    if (game.HasQuit()) return;
    const View view = game.Look();
    const bool canTap = std::ranges::any_of(view.nodes, [](const Node& node) { return node.IsTappable(); });
    // Only the waits between moves are added, not the absences. At 1.5 seconds a step at most, 20
    // steps in a row without a control reach just 30, so it takes at least 21 to fail.
    secondsWithNothingToTap = canTap ? 0 : secondsWithNothingToTap + seconds;
    if (secondsWithNothingToTap > LONGEST_WITHOUT_A_WAY_ON)
        throw DriverError(fmt::format("nothing could be tapped for {:.0f} seconds; {}", secondsWithNothingToTap,
                                      game.DescribeScreen()));
}

void Monkey::CheckErrors() const {
    const std::string error = firstError.Text();
    if (error.empty()) return;
    const std::string scene = game.HasQuit() ? "after quitting" : "in " + game.Look().scene;
    throw DriverError(fmt::format("the game logged an error {}: {}", scene, error));
}

}  // namespace sizzlyn
