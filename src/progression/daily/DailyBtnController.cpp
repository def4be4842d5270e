/*
 * Turns one entry of the ladder into a tile and, for the day that is due, into a reward to hand
 * out. `Init` compares the tile's day with the progress to choose its look and whether it can be
 * tapped; until then `OnClick` does nothing. A tap moves the ladder on, runs the callback and then
 * shows the reward.
 */
#include "progression/daily/DailyBtnController.h"

#include "engine/draw/Image.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Label.h"
#include "foundation/data/content/RewardItem.h"
#include "foundation/ui/Icons.h"
#include "progression/daily/DailyRewardController.h"
#include "shop/Storefront.h"

namespace sizzlyn {
namespace {

/// An unknown id grants nothing.
Reward RewardOf(int itemId, int quantity) {
    if (itemId == RewardItem::GOLD) return {.gold = quantity};
    if (itemId == RewardItem::RUBY) return {.ruby = quantity};
    if (itemId == RewardItem::UNLIMITED_ENERGY) return {.unlimitedEnergyMinutes = quantity};
    // An item counts as known if it has an icon.
    if (Icons::OfItem(itemId).empty() || quantity == 0) return {};
    return {.items = {{itemId, quantity}}};
}

std::string_view PictureOf(int itemId, bool isLarge) {
    if (itemId == RewardItem::RUBY) return isLarge ? "icons/ruby_pile_3" : "icons/ruby_pile_1";
    const std::string_view icon = Icons::OfItem(itemId);
    // Gold gets its pile even if it has an icon, and an unknown id falls back to the same picture.
    return itemId == RewardItem::GOLD || icon.empty() ? "icons/gold_pile_2" : icon;
}

}  // namespace

void DailyBtnController::Init(int itemId, int quantity, int date, int receivedProgress, bool canDouble,
                              std::function<void()> onClose) {
    // With 2 days taken, day 3 is due, days 1 and 2 are ticked and dimmed, and later ones wait.
    const int today = receivedProgress + 1;
    const bool isLarge = IsLargeDay(date);
    canClamed = date == today;
    onCloseCallback = std::move(onClose);
    reward = RewardOf(itemId, quantity);
    reward.canDouble = canDouble;
    reward.adsName = DailyRewardController::ADS_NAME;

    if (isLarge) Owner().size = LARGE_SIZE;
    // Being due outranks being large: day 3 shows picture 1 when it is due and picture 2
    // otherwise.
    panelSprite->SetArt(backgroundImages[canClamed ? 1 : isLarge ? 2 : 0]);
    dayLabelText->SetWording([date] { return Tr("daily_reward_day") + std::to_string(date); });
    itemSprite->SetArt(PictureOf(itemId, isLarge));
    itemSprite->color.a = date < today ? 0.45f : 1;
    highlightSprite->SetActive(canClamed);
    tickIconSprite->SetActive(date < today);
    quantityLabelText->SetKey("common_times", quantity);
    quantityLabelText->Owner().SetActive(date >= today);
}

void DailyBtnController::OnClick() {
    // Clears the flag while testing it, so a second tap cannot advance the ladder again.
    if (!std::exchange(canClamed, false)) return;
    DailyRewardController::AdvanceLadder();
    onCloseCallback();
    ShowReward(reward);
}

}  // namespace sizzlyn
