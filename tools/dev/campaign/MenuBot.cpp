/*
 * Chooses taps outside the kitchens from what the scene and the player's data show at that moment.
 * `AnswerPopup` works from a ranked list of action words, while `HeadFor` looks at the main menu:
 * it crosses the map, leaves a wrong restaurant or acts in the right one. There a shining key box
 * comes first, then an upgrade that can be paid for, then a level. A call of `HeadFor` makes at
 * most one move, so opening a tab, selecting an item and pressing its button take separate calls.
 */
#include "tools/dev/campaign/MenuBot.h"

#include <algorithm>
#include <array>

#include "engine/scene/Find.h"
#include "engine/widgets/Toggle.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "menus/hub/MainMenuController.h"
#include "menus/levels/DetailPanelController.h"
#include "menus/levels/KeyBoxBtnController.h"
#include "menus/levels/LevelBtnController.h"
#include "menus/levels/LevelGroup.h"
#include "menus/levels/LevelSelectorController.h"
#include "menus/map/RestaurantCollection.h"
#include "menus/upgrades/IngredientUpgradeController.h"
#include "menus/upgrades/MachineUpgradeController.h"
#include "progression/levels/LevelCard.h"

namespace sizzlyn {
namespace {

using namespace std::string_view_literals;

// Contains "OnHide", the last of the answers, so `AnswerPopup` has to exclude it, or it would
// close the restaurant that `HeadFor` has just opened.
constexpr std::string_view CLOSE_RESTAURANT = "DetailPanelController::OnHide";

/// Words in the actions of popups, the most welcome first.
constexpr std::array ANSWERS{// Tutorials
                             "Tut"sv, "SwitchZoneBtn::"sv,
                             // The way on
                             "OnBtnPlayClick"sv, "WinPanelController::OnClickContinue"sv, "OnClickGo"sv,
                             // Gifts
                             "OnClickClaim"sv, "OnBtnClaimClick"sv,
                             // The way out
                             "OnClickLater"sv, "Close"sv, "OnShowQuitPanel"sv, "FlashSalePanelController::OnHide"sv,
                             "OnHide"sv};

/// The game teaches upgrades before this level, and only to a player who has bought none.
constexpr LevelId FIRST_UPGRADE{1, 4};

DataController& Data() {
    return *DataController::instance;
}

/// A third win is tuned for the upgrades at its group's end, so it comes after the group's other keys.
int NextLevel(int chapter) {
    // Also the fallback when no level up to the group's end qualifies. If MAX_LEVEL_STATE is 3,
    // levels at 0 or 1 wins qualify and those at 2 are passed over.
    const int keyless = Data().GetFocusKeyLevel(chapter);
    for (int level = keyless; level <= LevelGroup::Reached(chapter).end; ++level)
        if (!Data().IsKeyGranted(chapter, level) && Data().GetLevelState(chapter, level) < MAX_LEVEL_STATE - 1)
            return level;
    return keyless;
}

// The taught test asks for a win in level 3, the one before FIRST_UPGRADE. A negative id is turned
// down before the kind is asked about it, and a price equal to the gold still passes.
bool IsWorthBuying(const UpgradeKind& kind, int id) {
    const bool isTaught = Data().GetLevelState(FIRST_UPGRADE.chapter, FIRST_UPGRADE.id - 1) > 0;
    return isTaught && id >= 0 && kind.IsUnlocked(id) && kind.Price(id) <= Data().Gold();
}

}  // namespace

bool MenuBot::AnswerPopup() {
    // Comes before the taps, and happens even when no popup is open.
    if (Data().Energy() == 0) WaitForEnergy();
    return finger.TapAny(ANSWERS, CLOSE_RESTAURANT);
}

void MenuBot::HeadFor(int chapter) {
    const auto* menu = Find<MainMenuController>();
    if (!menu || menu->isRewarding) return;

    if (const auto& panel = *Find<DetailPanelController>(); !panel.IsOpen()) {
        CrossMap(chapter);
    } else if (Data().currentChapter == chapter) {
        VisitRestaurant(panel, chapter);
    } else {
        // Only closes the panel. A later call finds it closed and crosses the map.
        finger.TapAny(CLOSE_RESTAURANT);
    }
}

void MenuBot::CrossMap(int chapter) {
    const RestaurantCollection& map = *Find<RestaurantCollection>();
    const Object* restaurant = map.GetRestaurantById(chapter);
    // Without an object for that restaurant on the map, the way there is the zone switch, and a
    // later call looks again.
    finger.Reach(restaurant ? *restaurant : *map.switchZone);
}

void MenuBot::VisitRestaurant(const DetailPanelController& panel, int chapter) {
    const auto* box = Find<KeyBoxBtnController>();
    // The key that was just won is still on its way into the box.
    if (box && LevelDataController::instance->lastestPassedLevel) return;
    // Taken before any gold is spent or level begun.
    if (box && box->shine->IsActiveSelf()) return finger.Reach(box->Owner());

    const int upgrade = Data().GetRecommendUpgradeId();
    // Ingredients are the fallback, not a proof that one is recommended: `IsWorthBuying` still has
    // to turn down a negative id.
    const UpgradeKind& kind =
        UpgradeKind::MACHINE.IsRecommended(upgrade) ? UpgradeKind::MACHINE : UpgradeKind::INGREDIENT;
    if (IsWorthBuying(kind, upgrade)) {
        Buy(panel, kind, upgrade);
    } else {
        Play(panel, chapter);
    }
}

void MenuBot::Buy(const DetailPanelController& panel, const UpgradeKind& kind, int id) {
    // Told apart by address, so `kind` must be one of the shared constants. A copy of MACHINE
    // would count as an ingredient.
    const bool isMachine = &kind == &UpgradeKind::MACHINE;
    const UpgradeScreen* screen = panel.ActiveIngredientUpgrade();
    if (isMachine) screen = panel.ActiveMachineUpgrade();
    // No active screen of this kind means that its tab has yet to be opened.
    if (!screen) return finger.Reach(panel.tabs.at(isMachine ? 2 : 1)->Owner());

    const auto tile = std::ranges::find(screen->buttons, id, [](const auto& button) { return button->id; });
    if (tile == screen->buttons.end()) throw DriverError(fmt::format("the upgrade {} has no tile", id));
    // The button buys for the selected tile, so the tile is reached first and the button only once
    // the screen reports it as selected.
    finger.Reach(screen->Selected() == tile->Get() ? *screen->upgradeBtn : (*tile)->Owner());
}

void MenuBot::Play(const DetailPanelController& panel, int chapter) {
    const LevelSelectorController& list = *panel.levelSelectorController;
    // The list of levels may be hidden behind an upgrade tab.
    if (!list.levelSelectPanel->IsActiveSelf()) return finger.Reach(panel.tabs.front()->Owner());

    // A level without a button gives no move. Otherwise the first call puts the focus on it and a
    // later one presses play.
    if (const LevelBtnController* level = list.GetLevelBtn(chapter, NextLevel(chapter)))
        finger.Reach(level->focusFrame->IsActiveSelf() ? *list.card->playBtn : level->Owner());
}

void MenuBot::WaitForEnergy() {
    // The clock is moved while the game is paused, by 1800 for each unit of MAX_ENERGY: 9000 if
    // that is 5. The frames after the resume let the game take notice before the next tap.
    game.SetPaused(true);
    game.Simulation().clock.Advance(MAX_ENERGY * 1800);
    game.SetPaused(false);
    game.Advance(1);
}

}  // namespace sizzlyn
