#pragma once

#include "foundation/data/DataController.h"
#include "foundation/ui/panels/UIController.h"
#include "progression/missions/QuestMenuController.h"
#include "tools/driver/Driver.h"

namespace sizzlyn {

/// Stages a player who has won that many levels three times each, in playing order, and so holds as many keys. A level
/// without a table gives none. The missions' tutorial counts as seen.
inline void GrantKeys(int keys) {
    DataController& data = *DataController::instance;
    data.HasRestaurantTutorial(QuestMenuController::TUTORIAL_ID);
    for (const RestaurantData& restaurant : data.restaurantDatas)
        for (int level = 1; level <= restaurant.LevelCount() && keys > 0; ++level, --keys)
            data.SetLevelState(restaurant.id, level, MAX_LEVEL_STATE);
}

/// Presses the back key on whatever the menu has opened by itself.
inline void DismissPopups(Driver& game) {
    constexpr int MOST_POPUPS = 6;
    for (int i = 0; i < MOST_POPUPS && UIController::instance->StackLenght() > 0; ++i) {
        game.Back();
        game.Advance(0.5);
    }
}

}  // namespace sizzlyn
