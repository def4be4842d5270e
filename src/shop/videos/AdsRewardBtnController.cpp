/*
 * Holds one video reward, shows it as an icon with either an amount or a tick, and passes it to
 * the reward popup. Init must come before GetReward, which uses the id and quantity stored there.
 */
#include "shop/videos/AdsRewardBtnController.h"

#include <string>
#include <utility>

#include "engine/draw/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/data/content/RewardItem.h"
#include "foundation/ui/Icons.h"
#include "shop/MenuServices.h"
#include "shop/Storefront.h"

namespace sizzlyn {
namespace {

constexpr int GOLD_FOR_UNKNOWN_ITEM = 100;

}  // namespace

void AdsRewardBtnController::Init(int id, int quantity, bool canClaim) {
    // An id without an icon counts as unknown, and its quantity is replaced too: 3 of such an item
    // become 100 gold.
    const bool isKnown = !Icons::OfItem(id).empty();
    itemId = isKnown ? id : RewardItem::GOLD;
    itemQuantity = isKnown ? quantity : GOLD_FOR_UNKNOWN_ITEM;

    rewardImage->SetArt(Icons::OfItem(itemId));
    itemQuantityText->SetText(std::to_string(itemQuantity));
    itemQuantityText->Owner().SetActive(!canClaim);
    tick->SetActive(canClaim);
}

void AdsRewardBtnController::GetReward() const {
    Reward reward;
    switch (itemId) {
        case RewardItem::GOLD: reward.gold = itemQuantity; break;
        case RewardItem::RUBY: reward.ruby = itemQuantity; break;
        case RewardItem::UNLIMITED_ENERGY: reward.unlimitedEnergyMinutes = itemQuantity; break;
        default:
            // A quantity of 0 adds no item line, but the popup still opens.
            if (itemQuantity != 0) reward.items = {{itemId, itemQuantity}};
    }
    ShowReward(std::move(reward));
}

}  // namespace sizzlyn
