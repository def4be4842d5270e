/*
 * Keeps the place in the ladder in the preferences and, when created, lays out the tiles of the
 * current week. A tap on the due tile comes back through `AdvanceLadder`, which stores the
 * progress and the day that `CanClaimReward` compares with.
 */
#include "progression/daily/DailyRewardController.h"

#include <algorithm>

#include "engine/Host.h"
#include "engine/scene/Find.h"
#include "foundation/data/FirebaseServiceController.h"
#include "foundation/ui/AudioController.h"
#include "foundation/ui/Sounds.h"
#include "progression/daily/DailyBtnController.h"

namespace sizzlyn {
namespace {

int Today() {
    return Host().clock->LocalNow().DayOfYear();
}

}  // namespace

bool DailyRewardController::CanClaimReward() {
    // The default of -1 matches no day, so a player who never claimed can do so.
    return Prefs().GetInt(LAST_RECEIVED_DATE, -1) != Today();
}

void DailyRewardController::AdvanceLadder() {
    // The seventh claim completes the week: (6 + 1) % 7 = 0, which also raises the count of weeks.
    const int taken = (Prefs().GetInt(RECEIVED_PROGRESS) + 1) % DAYS;
    Prefs().SetInt(RECEIVED_PROGRESS, taken);
    if (taken == 0) Prefs().SetInt(WEEKLY_REWARD_PROGRESS, Prefs().GetInt(WEEKLY_REWARD_PROGRESS) + 1);
    Prefs().SetInt(LAST_RECEIVED_DATE, Today());
}

void DailyRewardController::OnCreate() {
    LoadDailyRewardData();
    auto* ads = Find<ILevelAds>();
    const bool canDouble = ads && ads->CanShowAds(adsName);

    int date = 0;
    for (const TavroReward& reward : GetDailyRewardObjectsByWeek(Prefs().GetInt(WEEKLY_REWARD_PROGRESS) % WEEKS)) {
        // The place counts from 0 and the day from 1: the first tile takes place 0, and `date` is
        // already 1 when `Init` reads it.
        DailyBtnController& tile = dailyBtnPrefab.Instantiate(*spawnsPos.at(date++));
        tile.Init(reward.ItemID, reward.Quantity, date, Prefs().GetInt(RECEIVED_PROGRESS), canDouble,
                  Guard([this] { OnHide(); }));
    }
    PlaySfx(Sounds::POPUP);
    Open();
}

void DailyRewardController::LoadDailyRewardData() {
    dailyRewards = FirebaseServiceController::GetDailyRewardData().ParseOrDefault<DailyRewardObjects>();
}

std::vector<TavroReward> DailyRewardController::GetDailyRewardObjectsByWeek(int weekIndex) const {
    const std::vector<TavroReward>& all = dailyRewards.DailyReward;
    const auto startOf = [&all](int week) {
        // The clamp lets a short list give a short or empty week: of 10 rewards, week 1 gets the
        // last 3 and week 2 none.
        return all.begin() + std::clamp(week * DAYS, 0, static_cast<int>(all.size()));
    };
    return {startOf(weekIndex), startOf(weekIndex + 1)};
}

}  // namespace sizzlyn
