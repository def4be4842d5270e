#pragma once

#include <vector>

#include "engine/json/Fields.h"
#include "foundation/data/content/AdsRewards.h"

namespace sizzlyn {

/// The login rewards, day by day and week after week.
struct DailyRewardObjects {
    std::vector<TavroReward> DailyReward;

    void ListFields(Fields& field) { field("DailyReward", DailyReward); }
};

}  // namespace sizzlyn
