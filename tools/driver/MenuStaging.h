#pragma once

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/LoginType.h"
#include "foundation/data/StartupHooks.h"
#include "foundation/ui/flow/SceneNames.h"
#include "menus/hub/MainMenuController.h"
#include "menus/hub/MenuEntry.h"
#include "menus/levels/DetailPanelController.h"
#include "menus/levels/KeyBoxBtnController.h"
#include "platform/signin/StandInToken.h"
#include "tools/driver/Progress.h"

namespace sizzlyn {

/// The main menu with nothing in front of it, for a player who needs none of its pointers.
inline void EnterQuietMenu(Driver& game) {
    DataController& data = *DataController::instance;
    data.LoadLocalData();
    for (const int id : {KeyBoxBtnController::TUTORIAL_ID, DetailPanelController::SECOND_WIN_TUTORIAL_ID})
        data.HasRestaurantTutorial(id);
    for (const int booster : data.GetAllItemIds())
        for (const int id : {booster, booster + 1}) data.HasRestaurantTutorial(id);

    game.LoadScene(SceneNames::MAIN_MENU);
    game.Advance(2.5);
    DismissPopups(game);
}

/// Signs the player in, as a sign-in that the keyring kept leaves them: known to the cloud, with the save as it is.
inline void SignInToTheCloud(Driver& game) {
    SetLoginType(LoginType::SignedIn);
    Host().cloudAuth->SignIn({.token = StandInToken::ForProfile("Chef Ann").ToText()}, [](const auto&) {});
    game.Advance(0.1);
}

/// Wins the first restaurant's levels up to that one, each just often enough for its key.
inline void WinKeysUpTo(int lastLevel) {
    for (int level = 1; level <= lastLevel; ++level)
        DataController::instance->SetLevelState(1, level, LevelDataController::instance->GetLevelData(1, level)->key);
}

/// The main menu as a new player enters it on winning the first restaurant's level of that number, having won each
/// level before it once and seen the menu's pointers that come on the way: as the level hands its win over.
inline void EnterMenuFromWin(Driver& game, int level, int gold = 40) {
    DataController& data = *DataController::instance;
    LevelDataController& levels = *LevelDataController::instance;
    data.LoadLocalData();
    std::vector<int>& seen = data.GetTutorialData();
    for (const int id : {MenuEntry::FIRST_VISIT_TUTORIAL, MenuEntry::PLAY_BUTTON_TUTORIAL}) {
        std::erase(seen, id);
        if (level > 1) seen.push_back(id);
    }
    for (int before = 1; before < level; ++before) data.SetLevelState(1, before, 1);
    // The tutorials that wait on the bus listen, as they do once the game has loaded its save.
    Find<ITutorialStartup>()->InitiateGameEvent();

    data.currentChapter = 1;
    levels.currentLevel = levels.lastestPassedLevel = levels.GetLevelData(1, level);
    levels.collectedGold = gold;
    levels.isWinCommitted = false;
    game.LoadScene(SceneNames::MAIN_MENU);
    // The win is paid, and what it leads to has opened.
    game.Advance(4);
}

/// Opens the first restaurant's panel on a `MenuTab`; with `justWon`, as the menu does after that level.
inline void OpenFirstRestaurant(Driver& game, int tab, int justWon = 0) {
    LevelDataController& levels = *LevelDataController::instance;
    levels.lastestPassedLevel = justWon > 0 ? levels.GetLevelData(1, justWon) : nullptr;
    DataController::instance->currentChapter = 1;
    Find<DetailPanelController>()->OpenDetailPanel(tab);
    game.Advance(0.6);
}

}  // namespace sizzlyn
