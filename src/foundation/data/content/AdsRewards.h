#pragma once

#include <vector>

#include "engine/json/Fields.h"

namespace sizzlyn {

struct TavroReward {
    int ItemID = 0;
    int Quantity = 0;

    void ListFields(Fields& field) {
        field("ItemID", ItemID);
        field("Quantity", Quantity);
    }
};

/// What the rewarded-video ladder gives, in groups of five.
struct AdsRewards {
    std::vector<TavroReward> AdsReward;

    void ListFields(Fields& field) { field("AdsReward", AdsReward); }
};

}  // namespace sizzlyn
