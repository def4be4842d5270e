/*
 * Decides whether a flash sale is due, picks the booster to promote and opens the matching panel.
 * The booster chooses a family of panels and the spending rank chooses one within it. The panel
 * later writes the waiting time that the next check here compares with the stamp.
 */
#include "shop/offers/FlashSaleController.h"

#include <algorithm>
#include <utility>

#include "engine/Host.h"
#include "foundation/data/DataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/content/ItemType.h"
#include "shop/Storefront.h"
#include "shop/offers/FlashSalePanelController.h"

namespace sizzlyn {
namespace {

/// No booster of the built-in catalogue has this id.
constexpr int FOURTH_FAMILY_ITEM = 13000;

}  // namespace

bool FlashSaleController::OfferFlashSale(std::function<void()> onClose) {
    const auto& played = LevelDataController::instance->playedLevelData;
    if (SecondsSinceStamp(FLASH_SALE) <= Prefs().GetFloat(WAIT_TIME) || !HasWon(BEGINS_AFTER) || !played) return false;

    const DataController& data = *DataController::instance;
    std::vector<Items> stocks;
    // A level played without boosters falls back to the whole catalogue, so there is still
    // something to promote.
    for (const int id : played->UsedBoosterList.empty() ? data.GetAllItemIds() : played->UsedBoosterList)
        stocks.push_back({id, data.GetItemQuantity(id)});
    if (stocks.empty()) return false;

    DisplayFlashSale(GetIdOfSmallestQuantity(stocks)).callBack = std::move(onClose);
    return true;
}

int FlashSaleController::GetIdOfSmallestQuantity(const std::vector<Items>& stocks) {
    int chosen = 0;
    for (const Items& stock : stocks)
        if (stock.itemQuantity <= stocks.front().itemQuantity) chosen = stock.itemId;
    return chosen;
}

int FlashSaleController::GetSalePackIndex() {
    // Ranks up to 1 give 0, rank 2 gives 1, and rank 3 or more gives 2, which matches the three
    // panels of a family.
    return std::clamp(DataController::instance->Rank() - 1, 0, 2);
}

const FlashSaleController::Family& FlashSaleController::FamilyOf(int itemId) const {
    switch (itemId) {
        case ItemType::Add_Seconds:
        case ItemType::Double_Coin: return FS_02;
        case ItemType::Second_Chance:
        case ItemType::Instant_Cook: return FS_03;
        case FOURTH_FAMILY_ITEM: return FS_04;
        default: return FS_01;
    }
}

FlashSalePanelController& FlashSaleController::DisplayFlashSale(int itemId) const {
    // Stamped when the panel is shown, so the wait runs from here and not from when the player
    // leaves it.
    StampNow(FLASH_SALE);
    return FamilyOf(itemId)[GetSalePackIndex()].Instantiate(PopupCanvas());
}

}  // namespace sizzlyn
