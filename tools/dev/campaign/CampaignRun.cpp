/*
 * Plays through the game one move at a time until a chapter is complete. Each turn pauses, makes a
 * move and checks that the game can still go on; a move plays a level, restarts the app, answers a
 * popup or heads for the chapter through the menus. Pauses, cuts and absences come from one seeded
 * dice, so adding or reordering rolls changes what a seed plays.
 */
#include "tools/dev/campaign/CampaignRun.h"

#include "engine/scene/Find.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/ui/flow/SceneController.h"
#include "play/level/GameController.h"
#include "play/panels/EndPanel.h"
#include "tools/dev/bot/Bot.h"

namespace sizzlyn {
namespace {

/// The pause before a move varies, so that each seed meets the menus' sequences at other moments.
constexpr float SHORTEST_PAUSE = 0.3f, LONGEST_PAUSE = 1.2f;
/// Longer than any gap between the popups of a restaurant's completion.
constexpr int QUIET_MOVES = 10;
// Counted from the last level or restart, and past this the menus are taken for a dead end.
constexpr double MOST_MENU_SECONDS = 300;
constexpr int MOST_LOSSES_IN_A_ROW = 10;
constexpr float LATEST_CUT_SECONDS = 90, LONGEST_ABSENCE_SECONDS = 8 * 3600;

bool IsRewarded(int chapter) {
    const auto& data = DataController::instance;
    return data && data->IsLoaded() && data->HasRestaurantRewarded(chapter);
}

}  // namespace

CampaignRun::CampaignRun(Driver& game, CampaignOptions options)
    : game(game),
      options(std::move(options)),
      dice(this->options.seed),
      finger(game),
      menus(game, finger),
      saves(game) {
    // The callback keeps `this`, so the object has to stay where it was built.
    finger.onTap = [this](const std::string& action) { NoteTap(action); };
}

void CampaignRun::Complete(int chapter) {
    for (int quietMoves = 0; quietMoves < QUIET_MOVES;) {
        Wait(dice.Range(SHORTEST_PAUSE, LONGEST_PAUSE));
        const bool wasBusy = Move(chapter);
        // Any busy move starts the count again: nine quiet moves and then a popup lead back to 0.
        quietMoves = !wasBusy && IsRewarded(chapter) ? quietMoves + 1 : 0;
        CheckWayOn();
    }
}

bool CampaignRun::Move(int chapter) {
    const bool isCutShort = dice.Range(0, 100) < options.restartPercent;
    const bool isChanging = SceneController::instance && SceneController::instance->IsChangingScene();
    // Once the end panel is up the level is over, and the panel is left to the menus.
    if (!isChanging && Find<GameController>() && !Find<EndPanel>()) {
        PlayLevel(isCutShort);
    } else if (isCutShort) {
        Restart();
    } else if (!isChanging && !menus.AnswerPopup()) {
        if (!IsRewarded(chapter)) menus.HeadFor(chapter);
        // Only a move that found no popup to answer counts as quiet; a change of scene falls
        // through and counts as busy.
        return false;
    }
    return true;
}

void CampaignRun::PlayLevel(bool isCutShort) {
    const Outcome outcome =
        Bot(game).Play(isCutShort ? dice.Range(0.0f, LATEST_CUT_SECONDS) : Bot::STUCK_AFTER_SECONDS);
    tally.seconds += outcome.seconds;
    secondsSinceLevel = 0;

    if (outcome.IsWon()) {
        ++tally.wins;
        lossesInARow = 0;
    } else if (outcome.result == Outcome::Result::Lost) {
        ++tally.losses;
        ++lossesInARow;
    } else if (!isCutShort) {
        // An unfinished level is expected when the play was cut short, and an error when it had
        // the full time.
        throw DriverError(fmt::format("the level does not end; {}", game.DescribeScreen()));
    }
    // The restart follows even if the level ended before the cut, so it can also hit the end
    // panel.
    if (isCutShort) Restart();
}

void CampaignRun::Restart() {
    const auto ending = dice.Range(0, 2) == 0 ? Driver::Ending::Quit : Driver::Ending::Kill;
    saves.Restart(ending, dice.Range(0.0f, LONGEST_ABSENCE_SECONDS));
    ++tally.restarts;
    if (ending == Driver::Ending::Kill) ++tally.kills;
    secondsSinceLevel = 0;
}

void CampaignRun::Wait(double seconds) {
    game.Advance(seconds);
    tally.seconds += seconds;
    secondsSinceLevel += seconds;
}

void CampaignRun::NoteTap(const std::string& action) {
    // Only the first tap of each kind is pictured, numbered by how many kinds there are so far:
    // the third gets 003.
    if (++tally.taps[action] == 1 && !options.shots.empty())
        game.Shot(options.shots / fmt::format("{:03} {}.png", tally.taps.size(), action));
}

void CampaignRun::CheckWayOn() const {
    // An error comes first, since it may be the reason for the dead end or the losses that are
    // checked next.
    if (const std::string error = firstError.Text(); !error.empty()) throw DriverError(error);
    if (secondsSinceLevel > MOST_MENU_SECONDS) throw DriverError(fmt::format("a dead end: {}", game.DescribeScreen()));
    if (lossesInARow >= MOST_LOSSES_IN_A_ROW) {
        const LevelData& level = *LevelDataController::instance->currentLevel;
        throw DriverError(fmt::format("level {}-{} was lost {} times in a row", level.chapter, level.id, lossesInARow));
    }
}

}  // namespace sizzlyn
