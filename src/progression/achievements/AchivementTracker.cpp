/*
 * Subscribes to the game's messages when it starts and turns each into a call of the static
 * counting methods of `AchivementController`. It keeps no state: the winning streak is read from
 * the running game, and the boosters from the level that was played.
 */
#include "progression/achievements/AchivementTracker.h"

#include "engine/scene/Find.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/ui/bus/MessageManager.h"
#include "play/level/GameController.h"
#include "progression/achievements/AchivementController.h"

namespace sizzlyn {
namespace {

using enum TavroMessageType;
using Achievements = AchivementController;

constexpr AchivementID WINNING_STREAK = AchivementID::Achivement_2;
constexpr AchivementID UPGRADES = AchivementID::Achivement_11;

void CountLevelEnd() {
    // A loss must be passed on too, as its 0 is what ends the streak.
    if (const auto* game = Find<GameController>())
        Achievements::AddAchivementProgress(WINNING_STREAK, game->run.IsWon() ? 1 : 0);
}

void CountBoostersOfWin() {
    if (const auto& played = LevelDataController::instance->playedLevelData)
        Achievements::OnWinUseItems(played->UsedBoosterList);
}

}  // namespace

void AchivementTracker::OnStart() {
    // A new type needs an entry here and a case in `Handle`; with the entry alone it falls to the
    // default and counts for nothing.
    for (const TavroMessageType type : {OnFoodServed, OnOrderCompleted, OnHeartReceived, OnCombo3, OnCombo4, OnCombo5,
                                        OnCoinChange, OnGameEnd, OnWinGame, OnUpgradeIngredient, OnUpgradeMachine})
        Subscribe(type, *this);
}

void AchivementTracker::Handle(const Message& message) {
    switch (message.type) {
        case OnFoodServed: return Achievements::OnServeFood(message.IntAt(0));
        case OnOrderCompleted: return Achievements::OnCustomerServed();
        case OnHeartReceived: return Achievements::OnCollectLike();
        case OnCombo3: return Achievements::OnDoCombo(3);
        case OnCombo4: return Achievements::OnDoCombo(4);
        case OnCombo5: return Achievements::OnDoCombo(5);
        case OnGameEnd: return CountLevelEnd();
        case OnWinGame: return CountBoostersOfWin();
        case OnUpgradeIngredient:
        case OnUpgradeMachine: return Achievements::AddAchivementProgress(UPGRADES, 1);
        case OnCoinChange:
            // Amounts of 0 or less are no earnings. An earning counts once whatever its size: 50
            // coins add 1.
            if (message.IntAt(0) > 0) Achievements::OnEarnCoin(message.IntAt(0));
            return;
        default: return;
    }
}

}  // namespace sizzlyn
