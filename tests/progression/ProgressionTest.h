/*
 * Gives the progression tests a saved player, shortcuts to the player's data and the screen, and
 * control over time away. DataController is looked up afresh on each use, since a relaunch may
 * replace it.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "tests/support/Journey.h"
#include "tools/driver/Progress.h"
#include "tools/driver/Shopping.h"

namespace sizzlyn {

/// A player with some levels behind them, in the real main menu.
class ProgressionTest : public Journey {
protected:
    static constexpr int HOUR = 3600, DAY = 24 * HOUR;

    explicit ProgressionTest(int keys) {
        LoadPlayer(keys);
        Data().SaveData(false);
    }

    static DataController& Data() { return *DataController::instance; }

    // Leaves the game outside the menu; a test that needs it calls VisitMenu next.
    void Relaunch(double secondsAway, Driver::Ending ending = Driver::Ending::Quit) {
        game.Restart(ending, secondsAway);
        LoadPlayer(0);
    }

    // Moves only the wall clock. Timers that run on frames need game.Advance as well.
    void JumpClock(double seconds) { game.Simulation().clock.JumpWallClock(seconds); }

    bool Shows(std::string_view path) const { return game.Look().AtPath(path) != nullptr; }

    std::string TextAt(std::string_view path) const {
        // The view must outlive the node pointer, which points into it.
        const View view = game.Look();
        const Node* node = view.AtPath(path);
        return node && node->text ? node->text->shown : "(not shown)";
    }

    void TakeReward() {
        game.TapAction("RewardPanelController::OnClickClaim");
        game.Advance(3);
    }
};

}  // namespace sizzlyn
