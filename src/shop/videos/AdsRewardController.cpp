/*
 * Runs the popup in which videos are watched for a ladder of rewards. On creation it reads the
 * day's progress from the preferences, fills the tiles and refreshes the shared cool-down every
 * second. An earned video restarts that cool-down, begins the close and leaves a routine to pay
 * the tile and store the progress. The two progress fields are set in ReadProgress alone, so the
 * routine still finds the tile that was next when the popup opened.
 */
#include "shop/videos/AdsRewardController.h"

#include <algorithm>
#include <vector>

#include "engine/Host.h"
#include "engine/draw/Image.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/data/DataController.h"
#include "foundation/data/content/AdsRewards.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "shop/Countdown.h"
#include "shop/Storefront.h"
#include "shop/ads/AdsController.h"
#include "shop/videos/AdsRewardBtnController.h"
#include "shop/videos/FreeRubyVideoRewards.h"
#include "shop/videos/ShopVideoController.h"
#include "shop/videos/VideoCoolDown.h"

namespace sizzlyn {
namespace {

// Shorter than CLOSING_SECONDS, so the payment starts while the popup is still on its way out.
constexpr float PAYING_DELAY = 0.2f;
constexpr float CLOSING_SECONDS = 0.3f;

}  // namespace

void AdsRewardController::OnCreate() {
    PlaySfx(Sounds::POPUP);
    ReadProgress();
    SetUpTiles();
    StartRoutine(Countdown::Every(1, [this] { ShowCountdown(); }));
    Open();
}

void AdsRewardController::ReadProgress() {
    // Any other day number, earlier or later, starts again at the first row.
    if (const int today = Host().clock->LocalNow().DayOfYear(); Prefs().GetInt(DAY) != today) {
        Prefs().SetInt(DAY, today);
        Prefs().SetInt(ROW, 0);
        Prefs().SetInt(RECEIVED, 0);
    }
    // The stored row may run past the end and is wrapped here: 4 gives row 0 again. The lower
    // bound comes first, as a negative remainder would be a bad index.
    adsRewardProgress = std::max(Prefs().GetInt(ROW), 0) % ROW_COUNT;
    // At most 4, so that it can index the tiles.
    receivedAdsProgress = std::clamp(Prefs().GetInt(RECEIVED), 0, ROW_LENGTH - 1);
}

void AdsRewardController::SetUpTiles() const {
    const std::vector<TavroReward>& table = DataController::instance->adsRewardData.AdsReward;
    for (int i = 0; i < ROW_LENGTH; ++i) {
        // In row 2, tile 3 takes entry 2 * 5 + 3 = 13. A table that is too short leaves a default
        // reward on the tile.
        const int entry = adsRewardProgress * ROW_LENGTH + i;
        const TavroReward reward = entry < std::ssize(table) ? table[entry] : TavroReward();
        AdsRewardPanel[i]->Init(reward.ItemID, reward.Quantity, i < receivedAdsProgress);
    }
    // Two rewards received fill 0.4 of the bar.
    progress->fillAmount = static_cast<float>(receivedAdsProgress) / ROW_LENGTH;
    nextMark->localPosition.x = AdsRewardPanel[receivedAdsProgress]->Owner().localPosition.x;
}

void AdsRewardController::ShowCountdown() const {
    const int left = VideoCoolDown::Count();
    if (const auto* button = Find<FreeRubyVideoRewards>()) button->RewardCheck();
    SetAvailable(*watchBtn, left <= 0);
    timeLeftGo->SetActive(left > 0);
    rewardTimeText->SetText(Countdown::Clock(left));
}

void AdsRewardController::OnClickClaim() {
    // The button is refreshed only once a second, so the wait is checked again at the tap.
    if (VideoCoolDown::Count() <= 0)
        AdsController::Instance->ShowVideoReward(Guard([this] { OnEarnReward(); }), nullptr);
}

void AdsRewardController::OnClose() {  // NOLINT(bugprone-virtual-near-miss): see the header
    if (Close(CLOSING_SECONDS)) PlaySfx(Sounds::CLOSE);
}

void AdsRewardController::OnEarnReward() {
    // Drops a reward that arrives during the close, so one opening can't pay its tile twice.
    if (IsClosing()) return;

    VideoCoolDown::Start(adsName);
    if (auto* shopTile = Find<ShopVideoController>()) shopTile->ResetTime();
    // Switches the button off now, not at the next tick.
    ShowCountdown();
    OnClose();
    StartRoutine(PayNextReward());
}

Routine AdsRewardController::PayNextReward() {
    AdsController::Instance->OnWatchAdsCompleted(adsName);
    co_await RealSeconds(PAYING_DELAY);
    AdsRewardPanel[receivedAdsProgress]->GetReward();

    // After tile 4, (4 + 1) % 5 is 0 and the row moves on; after tile 1 it is 2 and the row stays.
    // The fields keep their old values, and the next popup reads the new ones.
    const int received = (receivedAdsProgress + 1) % ROW_LENGTH;
    Prefs().SetInt(RECEIVED, received);
    if (received == 0) Prefs().SetInt(ROW, adsRewardProgress + 1);
    NotePopupInMenu();
}

}  // namespace sizzlyn
