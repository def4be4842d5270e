#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "foundation/ui/panels/Popup.h"
#include "progression/daily/DailyRewardObjects.h"
#include "shop/MenuServices.h"

namespace sizzlyn {

class DailyBtnController;

/// The login reward's panel: a ladder of seven days that moves on by one whenever a reward is taken, at most once in a
/// local day. Four ladders follow each other and then repeat.
class DailyRewardController final : public Popup {
public:
    static constexpr int DAYS = 7;
    static constexpr int WEEKS = 4;
    static constexpr std::string_view ADS_NAME = "x2Daily";
    static constexpr std::string_view WEEKLY_REWARD_PROGRESS = "weekly_reward_progress";
    static constexpr std::string_view RECEIVED_PROGRESS = "received_progress";
    static constexpr std::string_view LAST_RECEIVED_DATE = "last_received_date";

    std::string adsName{ADS_NAME};
    /// One for each day.
    std::vector<Ref<Object>> spawnsPos;
    Template<DailyBtnController> dailyBtnPrefab;

    static bool CanClaimReward();
    /// Notes that today's reward was taken.
    static void AdvanceLadder();

private:
    void OnCreate() override;
    void LoadDailyRewardData();
    std::vector<TavroReward> GetDailyRewardObjectsByWeek(int weekIndex) const;

    DailyRewardObjects dailyRewards;
};

/// Answers for the panel while there is none.
class DailyRewardCalendar final : public Component, public ILoginReward {
public:
    bool CanClaimReward() const override { return DailyRewardController::CanClaimReward(); }
};

}  // namespace sizzlyn
