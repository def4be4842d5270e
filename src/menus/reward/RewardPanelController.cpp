/*
 * Shows a reward as tiles and grants it when it is claimed, by button, by the back key or after a
 * video. `LinesOf` feeds both the tiles and `Grant`, so the player receives the lines that were
 * shown, doubled if a video was watched. `canClaimReward` guards the payment: `Init` sets it, and
 * claiming or `HidePopup` clears it. A claim grants, saves, closes and then calls the reward's
 * `onClose`, in that order.
 */
#include "menus/reward/RewardPanelController.h"

#include <utility>
#include <vector>

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/content/RewardItem.h"
#include "foundation/online/APIController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "menus/hub/MainMenuController.h"
#include "menus/reward/RewardItemController.h"
#include "platform/base/Log.h"

namespace sizzlyn {
namespace {

constexpr std::size_t MOST_TILES_IN_ONE_ROW = 3;
/// A single row is shown larger, and a long one smaller: there is room for so many tiles at their own size.
constexpr float ONE_ROW_ZOOM = 1.45f, TILES_ACROSS = 4;
constexpr int MOST_BOOSTER_PROPS = 5;
constexpr float BOOSTER_PROP_SPEED = 1;
constexpr std::string_view EARNING_SOURCE = "reward";

std::vector<Items> LinesOf(const Reward& reward) {
    std::vector<Items> lines{{RewardItem::GOLD, reward.gold},
                             {RewardItem::RUBY, reward.ruby},
                             {RewardItem::UNLIMITED_ENERGY, reward.unlimitedEnergyMinutes}};
    // Drops gold, ruby and energy lines that are worth nothing; the boosters join afterwards and
    // are all kept.
    std::erase_if(lines, [](const Items& line) { return line.itemQuantity <= 0; });
    lines.insert(lines.end(), reward.items.begin(), reward.items.end());
    return lines;
}

MainMenuController& Menu() {
    return *Find<MainMenuController>();
}

}  // namespace

// The claim inside the loop may run an `onClose` that calls `Init` again, so the flag is tested
// until no reward is left waiting.
void RewardPanelController::Init(Reward shown) {
    // A reward that arrives late, such as a gift code's, must not cost the player the one on show.
    while (canClaimReward) OnClickClaim();

    reward = std::move(shown);
    // A doubled claim leaves 2 here, which would otherwise carry over to this reward.
    multiple = 1;
    canClaimReward = true;
    Menu().setIndexTab(MenuTab::POPUP);
    PlaySfx(Sounds::POPUP);

    auto* ads = Find<ILevelAds>();
    rewardPanel->SetActive(true);
    ShowTiles();
    // Doubling needs a reward that allows it, an ad service in the scene and a video that is
    // ready.
    ShowButtons(reward.canDouble && ads && ads->IsRewardVideoAdsReady());
    Open();
}

void RewardPanelController::ShowTiles() {
    ClearTiles();
    const std::vector<Items> lines = LinesOf(reward);
    const bool hasTwoRows = lines.size() > MOST_TILES_IN_ONE_ROW;
    bottomRewardLayer->SetActive(hasTwoRows);
    // Rounded up, as the lower row takes the odd tile: 7 lines make rows of 3 and 4.
    const std::size_t longestRow = hasTwoRows ? (lines.size() + 1) / 2 : lines.size();
    // Three tiles in one row get 4 / 3, about 1.33, and two get the full 1.45. Nine lines have a
    // longest row of 5, hence 0.8. The lower bound of 1 avoids dividing by zero for an empty
    // reward.
    topRewardLayer->Parent()->zoom = std::min(hasTwoRows ? 1 : ONE_ROW_ZOOM,
                                              TILES_ACROSS / static_cast<float>(std::max<std::size_t>(longestRow, 1)));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Object& row = hasTwoRows && i >= lines.size() / 2 ? *bottomRewardLayer : *topRewardLayer;
        itemReward.Instantiate(row).Init(lines[i].itemId, lines[i].itemQuantity);
    }
}

void RewardPanelController::ClearTiles() {
    topRewardLayer->DestroyChildren();
    bottomRewardLayer->DestroyChildren();
}

void RewardPanelController::ShowButtons(bool offersDoubling) {
    claimBtn->Owner().SetActive(!offersDoubling);
    claim1Btn->Owner().SetActive(offersDoubling);
    videoRewardBtn->Owner().SetActive(offersDoubling);
}

void RewardPanelController::OnClickClaim() {
    // The flag falls before anything is granted, so a repeated tap, or a call that comes back here
    // during the claim, pays nothing more.
    if (!std::exchange(canClaimReward, false)) return;
    Grant();
    DataController::instance->SaveData(true);
    ClearTiles();
    Close();
    // Taken out first, as it may well show another reward.
    if (const auto onClose = std::exchange(reward.onClose, {})) onClose();
}

void RewardPanelController::OnClickWatchAds() {
    Find<ILevelAds>()->ShowVideoReward(Guard([this] { OnEarnReward(); }), [] {});
}

void RewardPanelController::OnEarnReward() {
    // Must be set before `OnClickClaim`, because `Grant` multiplies by it.
    multiple = 2;
    Find<ILevelAds>()->OnWatchAdsCompleted(reward.adsName);
    OnClickClaim();
}

void RewardPanelController::OnHide() {
    // An unclaimed reward is paid rather than lost; once claimed, the popup has just to close.
    if (canClaimReward) {
        OnClickClaim();
    } else {
        Close();
    }
}

void RewardPanelController::HidePopup() {
    // Cleared before closing, so that a later `OnHide` or `Init` does not pay the reward that was
    // withdrawn.
    canClaimReward = false;
    Close();
}

void RewardPanelController::OnClosed() {
    rewardPanel->SetActive(false);
}

void RewardPanelController::Grant() {
    int boosters = 0;
    for (const auto [id, quantity] : LinesOf(reward)) {
        const int amount = quantity * multiple;
        switch (id) {
            case RewardItem::GOLD: IncreaseGold(amount); break;
            case RewardItem::RUBY: IncreaseRuby(amount); break;
            case RewardItem::UNLIMITED_ENERGY: IncreaseEnergy(amount); break;
            default:
                DataController::instance->AddItem(id, amount);
                // Counts lines, not pieces: with six kinds of booster all six are added, but five
                // props fly.
                if (++boosters <= MOST_BOOSTER_PROPS) Menu().FlyToShop(boosterProp(id), Position(), BOOSTER_PROP_SPEED);
        }
    }
}

void RewardPanelController::IncreaseGold(int amount) {
    Log::Info("reward:{}", amount);
    APIController::Instance->LogEventEarnGold(amount, EARNING_SOURCE);
    Menu().IncreaseCoin(Position(), amount);
    DataController::instance->AddGold(amount);
}

void RewardPanelController::IncreaseRuby(int amount) {
    Log::Info("reward:{}", amount);
    APIController::Instance->LogEventEarnRuby(amount, EARNING_SOURCE);
    Menu().IncreaseGem(Position(), amount);
    DataController::instance->AddRuby(amount);
}

void RewardPanelController::IncreaseEnergy(int minutes) {
    Find<IEnergyLoop>()->StopEnergyLoop();
    DataController::instance->AddUnlimitedEnergy(minutes);
    Find<IUnlimitedEnergyEffect>()->PlayUnlimitedEnergyEffect(nullptr);
}

}  // namespace sizzlyn
