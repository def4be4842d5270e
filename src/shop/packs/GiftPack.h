#pragma once

#include <vector>

#include "engine/json/Fields.h"

namespace sizzlyn {

class Fields;

/// What a gift code is worth, as the back end words it.
struct GiftPack {
    int RubyAmount = 0;
    int GoldAmount = 0;
    /// Minutes.
    int UnlimitedEnergyTime = 0;
    std::vector<int> ItemId;
    std::vector<int> ItemAmount;

    void ListFields(Fields& field) {
        field("RubyAmount", RubyAmount);
        field("GoldAmount", GoldAmount);
        field("UnlimitedEnergyTime", UnlimitedEnergyTime);
        field("ItemId", ItemId);
        field("ItemAmount", ItemAmount);
    }
};

}  // namespace sizzlyn
