#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace sizzlyn {

class Fields;

/// What a gift code is worth.
struct GiftPack {
    int RubyAmount = 0;
    int GoldAmount = 0;
    /// Minutes.
    int UnlimitedEnergyTime = 0;
    std::vector<int> ItemId;
    std::vector<int> ItemAmount;

    /// Nothing for a text that is no gift, or whose two lists do not pair up.
    static std::optional<GiftPack> Parse(std::string_view json);

    void ListFields(Fields& field);
};

}  // namespace sizzlyn
