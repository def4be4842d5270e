/*
 * Offers to spend one booster from stock on going on with a stopped level. Init stops the clock
 * and fills the popup for the given booster. Using it closes the popup, takes one from stock,
 * saves, and calls the game's matching continue method; closing it tells the game that the player
 * declined. An id other than those for customers and seconds is treated as a second chance.
 */
#include "play/panels/UseItemPanel.h"

#include "engine/draw/Image.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/data/content/ItemType.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Icons.h"
#include "foundation/ui/Sounds.h"
#include "play/level/GameController.h"

namespace sizzlyn {
namespace {

std::string_view TitleOf(int itemId) {
    if (itemId == ItemType::Add_Customers) return "gp_item_add3cus";
    return itemId == ItemType::Add_Seconds ? "gp_item_add20sec" : "gp_item_second_chance";
}

}  // namespace

// The booster is looked at before the condition: extra customers or seconds answer a limit that
// has run out, so the condition matters only for the remaining boosters.
std::string_view ContinueReason(int itemId, ConditionKind condition) {
    if (itemId == ItemType::Add_Customers) return "reason_item_add3cus";
    if (itemId == ItemType::Add_Seconds) return "reason_item_add20sec";
    switch (condition) {
        case ConditionKind::NothingBurned: return "reason_item_burn";
        case ConditionKind::NothingThrownAway: return "reason_item_threw";
        case ConditionKind::NobodyUnserved: return "reason_item_cusleft";
        case ConditionKind::None: break;
    }
    return {};
}

void UseItemPanel::Init(int id) {
    itemId = id;
    Open();
    Time::SetScale(0);
    PlaySfx(Sounds::POPUP);

    tittle->SetKey(TitleOf(id), SECONDS);
    const std::string_view reason = ContinueReason(id, Find<GameController>()->run.goals.conditionType);
    // Without a reason the label keeps the text it had.
    if (!reason.empty()) reasonText->SetKey(reason);
    itemIcon->SetArt(Icons::OfItem(id));

    const int stock = DataController::instance->GetItemQuantity(id);
    itemQuantity->SetText(std::to_string(stock));
    useButton->interactable = stock > 0;
    useButton->Owner().isGrey = stock <= 0;
}

void UseItemPanel::OnClickUseItem() {
    DataController& data = *DataController::instance;
    // The stock is tested first, so that an empty one leaves the popup open. When Close refuses,
    // nothing is spent, which also keeps a repeated tap from paying twice.
    if (data.GetItemQuantity(itemId) <= 0 || !Close()) return;
    data.UseItem(itemId, 1);
    data.SaveData(true);

    GameController& game = *Find<GameController>();
    if (itemId == ItemType::Add_Customers) {
        game.OnClickAddCustomer(CUSTOMERS);
    } else if (itemId == ItemType::Add_Seconds) {
        game.OnClickAddSeconds(SECONDS);
    } else {
        game.OnClickSecondChance();
    }
    game.Reports().BoosterUsed(itemId);
}

void UseItemPanel::OnClickClose() {
    if (Close()) Find<GameController>()->OnPlayerCancelItemPanel();
}

}  // namespace sizzlyn
