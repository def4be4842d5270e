/*
 * Spends a pudding to freeze the level and its customers for a set time, or offers to sell some
 * when there are none. The effect is a pair of switches, one in the customer factory and one in
 * the game controller, turned on at the start of a single routine and off at its end. While the
 * buy panel is open, game time is stopped; its callback starts time again and uses a pudding at
 * once if any were bought.
 */
#include "play/boosters/PuddingItemController.h"

#include "engine/Host.h"
#include "engine/draw/Image.h"
#include "foundation/data/DataController.h"
#include "foundation/data/content/ItemType.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "play/boosters/GamePlayBuyItemPanelController.h"
#include "play/boosters/StockBadge.h"
#include "play/customers/CustomerFactory.h"
#include "play/level/GameController.h"

namespace sizzlyn {
namespace {

int Stock() {
    return DataController::instance->GetItemQuantity(ItemType::Pudding);
}

}  // namespace

void PuddingItemController::OnStart() {
    stockBadge->Show(Stock());
    Owner().SetActive(IsAvailable());
}

bool PuddingItemController::IsAvailable() const {
    DataController& data = *DataController::instance;
    if (!data.IsItemUnlocked(ItemType::Pudding)) return false;

    // Replaying an earlier level must not give the pudding away before its walk-through has introduced it.
    const LevelId unlock = data.GetItemDataById(ItemType::Pudding)->GetUnlockCondition();
    const LevelData& level = *gameController->levelData;
    // If the pudding unlocks at chapter 2, level 5, and that level's state is still 0, then level
    // 3 of chapter 2 counts as early and level 5 does not.
    const bool isEarly =
        data.GetLevelState(unlock.chapter, unlock.id) == 0 && unlock.chapter >= level.chapter && level.id < unlock.id;
    return !isEarly || data.HasClaimFree(ItemType::Pudding);
}

void PuddingItemController::OnClickPudding() {
    if (!canInteract || gameController->isEndGame || !DataController::instance->IsItemUnlocked(ItemType::Pudding))
        return;

    if (Stock() > 0) {
        StartRoutine(Use(), WhileOff::RunsOn);
        Host().analytics->LogEvent("use_pudding", {});
    } else {
        // Time stands still until the panel's callback sets the scale back to 1, so that callback
        // must run however the panel closes.
        Time::SetScale(0);
        buyItemPanelPrefab.Instantiate(*overlayCanvas).Init(ItemType::Pudding, Guard([this] {
                                                                OnReturnFromBuyPanel();
                                                            }));
    }
}

void PuddingItemController::OnReturnFromBuyPanel() {
    Time::SetScale(1);
    // From an empty stock, a bundle of 3 leaves 2 after this use.
    if (Stock() > 0) StartRoutine(Use(), WhileOff::RunsOn);
}

Routine PuddingItemController::Use() {
    DataController::instance->UseItem(ItemType::Pudding, 1);
    DataController::instance->SaveData(true);
    PlaySfx(Sounds::BOOSTER);
    // Blocks further taps until the effect ends, so two puddings cannot overlap and the first to
    // finish cannot cut the other short.
    canInteract = false;
    stockBadge->Hide();
    CustomerFactory::instance->OnPuddingActive();
    gameController->isPuddingActive = true;

    // The dial and the wait below both use real time and the same length, so they end together
    // even if the game is paused.
    StartTween(1.0f, 0.0f, itemDurationEffect, Ease::Linear, [this](float left) {
        countDown->fillAmount = left;
    }).InRealTime();
    co_await RealSeconds(itemDurationEffect);

    canInteract = true;
    stockBadge->Show(Stock());
    CustomerFactory::instance->OnPuddingDeactive();
    gameController->isPuddingActive = false;
}

}  // namespace sizzlyn
