/*
 * Reads a gift from JSON by the field names listed here.
 */
#include "menus/settings/GiftPack.h"

#include "engine/json/Json.h"

namespace sizzlyn {

std::optional<GiftPack> GiftPack::Parse(std::string_view json) {
    std::optional<GiftPack> gift = FromJson<GiftPack>(json);
    // Two ids with one amount give nothing at all, so callers can walk both lists by one index.
    return gift && gift->ItemId.size() == gift->ItemAmount.size() ? gift : std::nullopt;
}

void GiftPack::ListFields(Fields& field) {
    field("RubyAmount", RubyAmount);
    field("GoldAmount", GoldAmount);
    field("UnlimitedEnergyTime", UnlimitedEnergyTime);
    field("ItemId", ItemId);
    field("ItemAmount", ItemAmount);
}

}  // namespace sizzlyn
